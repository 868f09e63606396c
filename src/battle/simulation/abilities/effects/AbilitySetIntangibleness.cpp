/*
 * Registers and describes an effect that passes one intangibleness value to the owner's behaviour
 * controller. It replaces nothing else and ignores the targets; with the field at its default, the
 * owner is set to Solid.
 */
#include "battle/simulation/abilities/effects/AbilitySetIntangibleness.h"

#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(AbilitySetIntangibleness);

void AbilitySetIntangibleness::Describe(Fields<AbilitySetIntangibleness>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("intangibleness", &AbilitySetIntangibleness::intangibleness);
}

void AbilitySetIntangibleness::Activate(UnitController& owner,
                                        const UnitList& /*targetList*/) const {
    owner.behaviourController->SetIntangibleness(intangibleness);
}

}  // namespace gorath
