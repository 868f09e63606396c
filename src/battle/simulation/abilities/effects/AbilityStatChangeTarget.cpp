/*
 * Applies the stat change to each target whose player fits, directly and without an aura.
 */
#include "battle/simulation/abilities/effects/AbilityStatChangeTarget.h"

#include "battle/match/CoreGameTools.h"
#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(AbilityStatChangeTarget);

void AbilityStatChangeTarget::Describe(Fields<AbilityStatChangeTarget>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("target", &AbilityStatChangeTarget::target);
    fields.Add("stat", &AbilityStatChangeTarget::stat);
    fields.Add("amount", &AbilityStatChangeTarget::amount);
    fields.Add("blendMode", &AbilityStatChangeTarget::blendMode);
}

void AbilityStatChangeTarget::Activate(UnitController& owner, const UnitList& targetList) const {
    for (UnitController* unit : targetList) {
        if (!CoreGameTools::IsTargetPlayer(owner.playerID(), unit->playerID(), target)) continue;
        // Tested after the player filter, so a burrowed eater of a player who does not fit is
        // merely passed over. One that fits ends the whole loop: with a unit before it and one
        // after it, the first keeps its change and the last gets none.
        if (unit->abilityController->roles().eats && unit->behaviourController->isUnderground) {
            return;
        }
        ChangeStat(*unit, {stat, blendMode, amount.disable}, amount.amount, {});
    }
}

}  // namespace gorath
