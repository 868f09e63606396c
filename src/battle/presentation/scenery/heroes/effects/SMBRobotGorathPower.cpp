/*
 * Turns the beam off on leaving the state, through the controller that hands itself over in its
 * own `Start`.
 */
#include "battle/presentation/scenery/heroes/effects/SMBRobotGorathPower.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/heroes/effects/RobotGorathPowerFXController.h"
#include "engine/animation/Animator.h"

namespace gorath {

GORATH_REGISTER(SMBRobotGorathPower);

void SMBRobotGorathPower::Init(RobotGorathPowerFXController& fx) {
    fxController = &fx;
    isInited = true;
}

void SMBRobotGorathPower::OnStateExit(Animator& /*animator*/) {
    // Exits that come before `Init` are ignored.
    if (isInited && fxController) fxController->DisableLaser();
}

}  // namespace gorath
