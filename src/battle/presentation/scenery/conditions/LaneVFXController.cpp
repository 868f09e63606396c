#include "battle/presentation/scenery/conditions/LaneVFXController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/conditions/SpellFXMuddyLaneController.h"
#include "battle/simulation/conditions/ConditionController.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/lanes/LaneController.h"

namespace gorath {

GORATH_REGISTER(LaneVFXController);

void LaneVFXController::Init(LaneController& lane) {
    laneController = &lane;
    VFXConditions = {{DestructibleStatType::MovementSpeed, typeid(SpellFXMuddyLaneController)}};
}

void LaneVFXController::ManualUpdate() {
    for (VFXCondition& binding : VFXConditions) {
        const auto* condition =
            laneController->conditionController->GetStatCondition(binding.statType);
        const bool isShown = condition && condition->enableVisualEffect;
        SetShown(binding, isShown, false, isShown ? condition->sender.get() : nullptr);
    }
}

void LaneVFXController::Show(ISustainVFXController& effect, PlayerController* sender) {
    effect.Activate(*laneController, sender);
}

}  // namespace gorath
