/*
 * Registers the effect, describes its two fields by name, and on activation hands both to the
 * owner's behaviour controller. The targets play no part, and nothing here puts the former types
 * back afterwards.
 */
#include "battle/simulation/abilities/effects/AbilitySetAttackType.h"

#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(AbilitySetAttackType);

void AbilitySetAttackType::Describe(Fields<AbilitySetAttackType>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("attackType", &AbilitySetAttackType::attackType);
    fields.Add("projectileType", &AbilitySetAttackType::projectileType);
}

void AbilitySetAttackType::Activate(UnitController& owner, const UnitList& /*targetList*/) const {
    owner.behaviourController->SetAttackType(attackType);
    owner.behaviourController->SetProjectileType(projectileType);
}

}  // namespace gorath
