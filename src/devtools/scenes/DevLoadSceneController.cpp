/*
 * Turns the JSON of a text asset into a StaticGameData for the StaticDataManager when the scene
 * starts, and destroys the whole object once OnGorathPacksLoaded is called.
 */
#include "devtools/scenes/DevLoadSceneController.h"

#include <memory>

#include "base/reflect/Fields.h"
#include "engine/scene/Asset.h"
#include "gamedata/StaticDataManager.h"
#include "service/GorathJsonSerializer.h"

namespace gorath {

void DevLoadSceneController::Describe(Fields<DevLoadSceneController>& fields) {
    fields.Base<Component>();
    fields.Operation("OnGorathPacksLoaded", &DevLoadSceneController::OnGorathPacksLoaded);
    fields.Add("textAssetGameData", &DevLoadSceneController::textAssetGameData);
}
GORATH_REGISTER(DevLoadSceneController);

void DevLoadSceneController::Start() {
    // Content must have filled in textAssetGameData before Start runs, as it is read
    // unconditionally.
    StaticDataManager::instance()->Init(
        std::make_shared<StaticGameData>(GorathJsonSerializer::DeserializeObject<StaticGameData>(
            textAssetGameData->text, TypeNameHandling::Objects)));
}

}  // namespace gorath
