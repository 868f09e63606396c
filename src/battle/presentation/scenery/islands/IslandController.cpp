#include "battle/presentation/scenery/islands/IslandController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/islands/IslandAnimationController.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(IslandController);

void IslandController::Describe(Fields<IslandController>& fields) {
    fields.Base<Component>();
    fields.Add("animationController", &IslandController::animationController);
    fields.Add("towerPivots", &IslandController::towerPivots);
}

}  // namespace gorath
