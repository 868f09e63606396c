#include "battle/presentation/units/animation/CommanderAnimationController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitState.h"

namespace gorath {

GORATH_REGISTER(CommanderAnimationController);

void CommanderAnimationController::SetNextAnimationState(UnitState newState) {
    UnitAnimationController::SetNextAnimationState(newState);
    if (state != UnitState::Capturing || unitController->isFrozen()) return;
    StartTask(WaitAndPlayAnimation("capturepose", LengthOf("capture"), state, slowFade));
}

}  // namespace gorath
