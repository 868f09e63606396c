/*
 * Loads one texture in the background and puts it on the renderer that Awake found. Awake must
 * therefore run before the load completes, as CoInit relies on that renderer.
 */
#include "battle/presentation/scenery/figures/BaseSkinController.h"

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace gorath {

void BaseSkinController::Describe(Fields<BaseSkinController>& fields) {
    fields.Base<Component>();
    fields.Add("baseTexName", &BaseSkinController::baseTexName);
    fields.Add("altTexName", &BaseSkinController::altTexName);
    fields.Add("texturePath", &BaseSkinController::texturePath);
}

void BaseSkinController::Awake() {
    renderer = GetComponentInChildren<Renderer>();
}

void BaseSkinController::Init(const std::vector<PlayerGameSettings>& settings) {
    this->settings = settings;
    for (const PlayerGameSettings& player : settings) {
        // Without a local player in the list, mySettings keeps its earlier value; with several,
        // the last one wins.
        if (player.isLocalPlayer()) mySettings = player;
    }
    StartTask(CoInit());
}

Task BaseSkinController::CoInit() {
    const auto request = Resources::LoadAsync<Texture>(texturePath);
    while (!request->isDone) co_await NextFrame();
    renderer->material()->SetMainTexture(request->asset);
    // The task ends a frame after the texture was set, not in the same one.
    co_await NextFrame();
}

}  // namespace gorath
