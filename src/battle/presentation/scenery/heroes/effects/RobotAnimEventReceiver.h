#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class RobotGorathPowerFXController;

/// Passes the events of the robot's clips on to its power effect.
class RobotAnimEventReceiver : public Component {
public:
    static void Describe(Fields<RobotAnimEventReceiver>& fields);

    void ShowLaser();
    void HideLaser();
    void TriggerSparks();
    void TriggerSmoke();

private:
    Ref<RobotGorathPowerFXController> gorathPowerTarget;
};

}  // namespace gorath
