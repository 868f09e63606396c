#pragma once

#include "base/Ref.h"
#include "engine/animation/StateBehaviour.h"

namespace gorath {

class Animator;
class RobotGorathPowerFXController;

/// Switches the robot's beam off when its state is left, even in the middle of the clip.
class SMBRobotGorathPower : public StateBehaviour {
public:
    void Init(RobotGorathPowerFXController& fx);
    void OnStateExit(Animator& animator) override;

    Ref<RobotGorathPowerFXController> fxController;
    bool isInited = false;
};

}  // namespace gorath
