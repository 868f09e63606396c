/*
 * Plays a capture in two parts: the base class starts the clip for the state, then a task waits
 * out the length of "capture" and goes over to "capturepose".
 */
#include "battle/presentation/units/animation/CommanderAnimationController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitState.h"

namespace gorath {

GORATH_REGISTER(CommanderAnimationController);

void CommanderAnimationController::SetNextAnimationState(UnitState newState) {
    // Stored first, because the base class's TriggerNextAnimation() is not handed the new state.
    state = newState;
    TriggerNextAnimation(newState);
}

void CommanderAnimationController::TriggerNextAnimation(UnitState newState) {
    UnitAnimationController::TriggerNextAnimation();
    if (newState != UnitState::Capturing || unitController->isFrozen()) return;
    StartTask(SetCaptureLoopPose(LengthOf("capture")));
}

Task CommanderAnimationController::SetCaptureLoopPose(float length) {
    return WaitAndPlayAnimation("capturepose", length, UnitState::Capturing, slowFade);
}

}  // namespace gorath
