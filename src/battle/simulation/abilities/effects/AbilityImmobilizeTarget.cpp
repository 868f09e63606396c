/*
 * Gives each active unit that matches the player and lane filters two conditions: one that
 * immobilizes it and one that sets its tangibleness. The units come from GetActiveUnits, not from
 * the target list. All the work is done in Activate, with no separate server half.
 */
#include "battle/simulation/abilities/effects/AbilityImmobilizeTarget.h"

#include <memory>

#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleImmobilizeCondition.h"
#include "battle/simulation/conditions/DestructibleTangiblenessCondition.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(AbilityImmobilizeTarget);

void AbilityImmobilizeTarget::Describe(Fields<AbilityImmobilizeTarget>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("targetType", &AbilityImmobilizeTarget::targetType);
    fields.Add("laneTarget", &AbilityImmobilizeTarget::laneTarget);
    fields.Add("duration", &AbilityImmobilizeTarget::duration);
    fields.Add("isPermanent", &AbilityImmobilizeTarget::isPermanent);
    fields.Add("newTangiblenes", &AbilityImmobilizeTarget::newTangiblenes);
}

void AbilityImmobilizeTarget::Activate(UnitController& owner,
                                       const UnitList& /*targetList*/) const {
    // The flag wins over the number: with isPermanent set, duration is ignored.
    const float seconds = isPermanent ? DestructibleCondition::forever : duration;
    for (UnitController* unit : GetActiveUnits(owner, targetType, laneTarget)) {
        // An underground unit gets neither condition, and is not caught later if it surfaces,
        // since the units are chosen only once per activation.
        if (unit->behaviourController->isUnderground) continue;
        // Both conditions take the same length and the same owner, so that holding the unit and
        // changing its tangibleness cover the same span. Change one and the other must follow.
        unit->conditions().AddCondition(
            std::make_shared<DestructibleImmobilizeCondition>(*unit, *this, 0, seconds, &owner));
        unit->conditions().AddCondition(std::make_shared<DestructibleTangiblenessCondition>(
            *this, 0, seconds, &owner, *unit, newTangiblenes));
    }
}

}  // namespace gorath
