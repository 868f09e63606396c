#include "app/load/SceneGuards.h"

#include "base/reflect/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {

GORATH_REGISTER(GoToLobbyOnAwake);
GORATH_REGISTER(QuitOnEscapeOrBack);

void GoToLobbyOnAwake::Awake() {
    if (!InterfaceStaticData::isReady()) Scenes::Load("Load");
}

void QuitOnEscapeOrBack::Update() {
    if (Input::GetKeyDown(Key::Escape)) World::current().RequestQuit();
}

// The desktop has no native activity indicator to start or stop.
void LoadingIndicator::Show() {}

void LoadingIndicator::Hide() {}

}  // namespace gorath
