#include "battle/presentation/scenery/islands/SceneryController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/heroes/GorathController.h"
#include "battle/presentation/scenery/islands/IslandController.h"

namespace gorath {

GORATH_REGISTER(SceneryController);

void SceneryController::Describe(Fields<SceneryController>& fields) {
    fields.Base<Component>();
    fields.Add("lanes", &SceneryController::lanes);
    fields.Add("localGorath", &SceneryController::localGorath);
    fields.Add("remoteGorath", &SceneryController::remoteGorath);
    fields.Add("localIsland", &SceneryController::localIsland);
    fields.Add("remoteIsland", &SceneryController::remoteIsland);
}

}  // namespace gorath
