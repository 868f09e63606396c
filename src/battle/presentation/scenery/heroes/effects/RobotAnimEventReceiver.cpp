/*
 * Relays four named clip events to the robot's power controller, which does the actual work; no
 * state is kept here beyond the target.
 */
#include "battle/presentation/scenery/heroes/effects/RobotAnimEventReceiver.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/heroes/effects/RobotGorathPowerFXController.h"

namespace gorath {

GORATH_REGISTER(RobotAnimEventReceiver);

void RobotAnimEventReceiver::Describe(Fields<RobotAnimEventReceiver>& fields) {
    fields.Base<Component>();
    fields.Add("gorathPowerTarget", &RobotAnimEventReceiver::gorathPowerTarget);
    // Clips reach these operations by the quoted names, so changing a name here means changing the
    // clips' events too.
    fields.Operation("ShowLaser", &RobotAnimEventReceiver::ShowLaser);
    fields.Operation("HideLaser", &RobotAnimEventReceiver::HideLaser);
    fields.Operation("TriggerSparks", &RobotAnimEventReceiver::TriggerSparks);
    fields.Operation("TriggerSmoke", &RobotAnimEventReceiver::TriggerSmoke);
}

void RobotAnimEventReceiver::ShowLaser() {
    // Without a target the event is dropped, as in the other three methods.
    if (gorathPowerTarget) gorathPowerTarget->EnableLaser();
}

void RobotAnimEventReceiver::HideLaser() {
    // `SMBRobotGorathPower` also calls `DisableLaser` when its state is left, so it can run twice
    // for one power.
    if (gorathPowerTarget) gorathPowerTarget->DisableLaser();
}

void RobotAnimEventReceiver::TriggerSparks() {
    if (gorathPowerTarget) gorathPowerTarget->ShowSparks();
}

void RobotAnimEventReceiver::TriggerSmoke() {
    if (gorathPowerTarget) gorathPowerTarget->ShowSmoke();
}

}  // namespace gorath
