/*
 * Plays a looped ring attached to the unit, with no farewell animation. Deactivate detaches it and
 * switches its animator off before handing it back, so the pooled ring neither follows the unit
 * nor keeps animating.
 */
#include "battle/presentation/scenery/conditions/SpellFXDeathMarchSustainController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(SpellFXDeathMarchSustainController);

void SpellFXDeathMarchSustainController::Describe(
    Fields<SpellFXDeathMarchSustainController>& fields) {
    fields.Base<ISustainVFXController>();
}

void SpellFXDeathMarchSustainController::Activate(UnitController& unit) {
    AttachTo(unit.GetTransform());
    Play("sustain");
}

void SpellFXDeathMarchSustainController::Deactivate() {
    Detach();
    ToggleAnimator(false);
    ReturnToPool();
}

}  // namespace gorath
