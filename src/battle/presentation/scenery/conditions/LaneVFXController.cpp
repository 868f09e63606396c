/*
 * Binds lane conditions to the effects that show them and brings the two into step on each
 * ManualUpdate. Init must run first, since it stores the lane that the update and Show
 * dereference.
 */
#include "battle/presentation/scenery/conditions/LaneVFXController.h"

#include <memory>

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/conditions/SpellFXMuddyLaneController.h"
#include "battle/simulation/conditions/ConditionController.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/lanes/LaneController.h"

namespace gorath {

GORATH_REGISTER(LaneVFXController);

void LaneVFXController::Init(LaneController& lane) {
    laneController = &lane;
    CreateVFXConditions();
}

void LaneVFXController::CreateVFXConditions() {
    // Cleared first, so that a repeated Init does not double the bindings.
    VFXConditions.clear();
    VFXConditions.push_back(std::make_unique<VFXStatCondition>(
        typeid(SpellFXMuddyLaneController), DestructibleStatType::MovementSpeed));
}

void LaneVFXController::ManualUpdate() {
    for (const auto& binding : VFXConditions) {
        const auto* stat = dynamic_cast<const VFXStatCondition*>(binding.get());
        const auto* condition =
            stat ? laneController->conditionController->GetStatCondition(stat->statType) : nullptr;
        // The condition must exist and also ask for its visual. With enableVisualEffect false, the
        // binding is told false and a null sender, just as when there is no condition.
        const bool isShown = condition && condition->enableVisualEffect;
        SetShown(*binding, isShown, false, isShown ? condition->sender.get() : nullptr);
    }
}

void LaneVFXController::Show(ISustainVFXController& effect, PlayerController* sender) {
    effect.Activate(*laneController, sender);
}

}  // namespace gorath
