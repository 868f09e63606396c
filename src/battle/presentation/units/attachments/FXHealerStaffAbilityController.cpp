/*
 * Gives the charging base its animator and, on request, plays "release", during which the charge
 * animation is held back for 0.61 seconds.
 */
#include "battle/presentation/units/attachments/FXHealerStaffAbilityController.h"

#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"

namespace gorath {

GORATH_REGISTER(FXHealerStaffAbilityController);

void FXHealerStaffAbilityController::Describe(Fields<FXHealerStaffAbilityController>& fields) {
    fields.Base<ChargingStaff>();
    fields.Add("anim", &FXHealerStaffAbilityController::anim);
}

void FXHealerStaffAbilityController::PlayReleaseAnimation() {
    Release("release", 0.61f);
}

}  // namespace gorath
