#include "devtools/scenes/DevLoadSceneController.h"

#include "base/reflect/Fields.h"
#include "gamedata/StaticDataManager.h"

namespace gorath {

void DevLoadSceneController::Describe(Fields<DevLoadSceneController>& fields) {
    fields.Base<Component>();
    fields.Operation("OnGorathPacksLoaded", &DevLoadSceneController::OnGorathPacksLoaded);
}
GORATH_REGISTER(DevLoadSceneController);

void DevLoadSceneController::Start() {
    StaticDataManager::instance()->Init(StaticDataManager::ReadBuiltIn());
}

}  // namespace gorath
