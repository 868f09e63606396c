/*
 * Puts an ImmuneToBoulderCondition on the owner for the configured duration; the targets it is
 * given play no part.
 */
#include "battle/simulation/abilities/effects/AbilityApplyCondition.h"

#include <memory>

#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/ImmuneToBoulderCondition.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(AbilityApplyCondition);

void AbilityApplyCondition::Describe(Fields<AbilityApplyCondition>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("conditionClass", &AbilityApplyCondition::conditionClass);
    fields.Add("duration", &AbilityApplyCondition::duration);
}

void AbilityApplyCondition::Activate(UnitController& owner, const UnitList& /*targetList*/) const {
    // No other class is handled, so the default None makes the effect do nothing. A further
    // condition class needs its own branch here, or data that names it will load without any
    // result.
    if (conditionClass == DestructibleCondition::ConditionClasses::ImmuneToBoulder) {
        owner.conditions().AddCondition(
            std::make_shared<ImmuneToBoulderCondition>(*this, 0, duration));
    }
}

}  // namespace gorath
