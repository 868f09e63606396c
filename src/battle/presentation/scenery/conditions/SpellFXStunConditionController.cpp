#include "battle/presentation/scenery/conditions/SpellFXStunConditionController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/units/animation/UnitAnimationController.h"
#include "battle/presentation/units/model/UnitImpactFlashController.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(SpellFXStunConditionController);

void SpellFXStunConditionController::Describe(Fields<SpellFXStunConditionController>& fields) {
    fields.Base<ISustainVFXController>();
    fields.Add("stunColor", &SpellFXStunConditionController::stunColor);
    fields.Add("isAdditive", &SpellFXStunConditionController::isAdditive);
}

void SpellFXStunConditionController::Activate(UnitController& unit) {
    unitController = &unit;
    unit.animationController->flashController->SetCustomColor(stunColor, isAdditive);
}

void SpellFXStunConditionController::Deactivate() {
    // An added colour is undone by black, not white: white added would leave the unit glowing
    // white once the stun is over.
    if (unitController) {
        unitController->animationController->flashController->SetCustomColor(
            isAdditive ? Color::black : Color::white, isAdditive);
    }
    ReturnToPool();
}

}  // namespace gorath
