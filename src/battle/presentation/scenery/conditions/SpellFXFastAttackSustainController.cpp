/*
 * Attaches the sparks to the unit and plays their sustain state until Deactivate returns them at
 * once.
 */
#include "battle/presentation/scenery/conditions/SpellFXFastAttackSustainController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/animation/Animator.h"

namespace gorath {

GORATH_REGISTER(SpellFXFastAttackSustainController);

void SpellFXFastAttackSustainController::Describe(
    Fields<SpellFXFastAttackSustainController>& fields) {
    fields.Base<ISustainVFXController>();
}

void SpellFXFastAttackSustainController::Activate(UnitController& unit) {
    AttachTo(unit.GetTransform());
    // Deactivate switches the animator off, so a reused effect must switch it on again before
    // playing.
    ToggleAnimator(true);
    anim->Play("sustain");
}

void SpellFXFastAttackSustainController::Deactivate() {
    ToggleAnimator(false);
    ReturnToPool();
}

}  // namespace gorath
