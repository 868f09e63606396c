/*
 * Registers an effect without fields of its own; activation only forwards to the owner's
 * SkipAttack.
 */
#include "battle/simulation/abilities/effects/AbilitySkipAttack.h"

#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(AbilitySkipAttack);

void AbilitySkipAttack::Activate(UnitController& owner, const UnitList& /*targetList*/) const {
    owner.SkipAttack();
}

}  // namespace gorath
