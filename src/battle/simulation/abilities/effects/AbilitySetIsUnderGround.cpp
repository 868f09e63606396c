/*
 * Registers and describes an effect that passes one flag to the owner's behaviour controller. The
 * targets are ignored. Stat effects look at that controller's underground flag when they decide
 * whether to act.
 */
#include "battle/simulation/abilities/effects/AbilitySetIsUnderGround.h"

#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(AbilitySetIsUnderGround);

void AbilitySetIsUnderGround::Describe(Fields<AbilitySetIsUnderGround>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("isUnderground", &AbilitySetIsUnderGround::isUnderground);
}

void AbilitySetIsUnderGround::Activate(UnitController& owner,
                                       const UnitList& /*targetList*/) const {
    owner.behaviourController->SetIsUnderGround(isUnderground);
}

}  // namespace gorath
