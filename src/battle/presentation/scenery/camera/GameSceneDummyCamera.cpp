/*
 * The first camera to awake records itself in the World's Survivor and is kept across loads. A
 * later one finds that record and destroys its whole game object, leaving the first in place.
 * Start then empties the event mask.
 */
#include "battle/presentation/scenery/camera/GameSceneDummyCamera.h"

#include "base/reflect/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace gorath {
namespace {

struct Survivor {
    Ref<GameSceneDummyCamera> camera;
};

}  // namespace

GORATH_REGISTER(GameSceneDummyCamera);

Ref<GameSceneDummyCamera> GameSceneDummyCamera::Instance() {
    return World::Get<Survivor>().camera;
}

void GameSceneDummyCamera::Awake() {
    if (Instance()) {
        DestroyImmediate(gameObject());
        return;
    }
    gameObject()->KeepAcrossLoads();
    World::Get<Survivor>().camera = this;
}

void GameSceneDummyCamera::Start() {
    GetComponent<Camera>()->eventMask = {};
}

}  // namespace gorath
