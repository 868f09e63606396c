/*
 * Passes a clip's event on to the healer's staff, which may sit on another object. The method is
 * registered as an operation under its own name, and does nothing when no staff is set.
 */
#include "battle/presentation/units/attachments/TriggerAnimationOnTarget.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/units/attachments/FXHealerStaffAbilityController.h"

namespace gorath {

GORATH_REGISTER(TriggerAnimationOnTarget);

void TriggerAnimationOnTarget::Describe(Fields<TriggerAnimationOnTarget>& fields) {
    fields.Base<Component>();
    fields.Add("staffScript", &TriggerAnimationOnTarget::staffScript);
    fields.Operation("TriggerTargetState", &TriggerAnimationOnTarget::TriggerTargetState);
}

void TriggerAnimationOnTarget::TriggerTargetState() {
    if (staffScript) staffScript->PlayReleaseAnimation();
}

}  // namespace gorath
