#include "app/load/SceneGuards.h"

#include "base/reflect/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

struct Indicator {
    bool shown = false;
};

}  // namespace

GORATH_REGISTER(GoToLobbyOnAwake);
GORATH_REGISTER(QuitOnEscapeOrBack);

void GoToLobbyOnAwake::Awake() {
    if (!InterfaceStaticData::isReady()) Scenes::Load("Load");
}

void QuitOnEscapeOrBack::Update() {
    if (Input::GetKeyDown(Key::Escape)) World::current().RequestQuit();
}

void LoadingIndicator::Show() {
    World::Get<Indicator>().shown = true;
}

void LoadingIndicator::Hide() {
    World::Get<Indicator>().shown = false;
}

bool LoadingIndicator::isShown() {
    return World::Get<Indicator>().shown;
}

}  // namespace gorath
