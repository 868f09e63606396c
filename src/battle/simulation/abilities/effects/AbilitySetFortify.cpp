/*
 * Registers and describes an effect whose one flag goes straight to the owner's behaviour
 * controller. The same class serves to fortify and to undo it, whatever the targets are.
 */
#include "battle/simulation/abilities/effects/AbilitySetFortify.h"

#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(AbilitySetFortify);

void AbilitySetFortify::Describe(Fields<AbilitySetFortify>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("fortify", &AbilitySetFortify::fortify);
}

void AbilitySetFortify::Activate(UnitController& owner, const UnitList& /*targetList*/) const {
    owner.behaviourController->SetIsFortified(fortify);
}

}  // namespace gorath
