/*
 * Finds an animator and turns it on or off on request; Start turns it off, so it stays off until a
 * caller asks for it.
 */
#include "battle/presentation/units/effects/FXCaptureAbilityController.h"

#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"

namespace gorath {

GORATH_REGISTER(FXCaptureAbilityController);

void FXCaptureAbilityController::Describe(Fields<FXCaptureAbilityController>& fields) {
    fields.Base<Component>();
    fields.Add("isActive", &FXCaptureAbilityController::isActive);
    fields.Add("_animator", &FXCaptureAbilityController::_animator);
}

void FXCaptureAbilityController::Awake() {
    // An animator set through the fields wins; the search only fills an empty one.
    if (!_animator) _animator = GetComponentInChildren<Animator>();
}

void FXCaptureAbilityController::ToggleAnimator(bool toggle) {
    if (_animator) _animator->SetEnabled(toggle);
}

}  // namespace gorath
