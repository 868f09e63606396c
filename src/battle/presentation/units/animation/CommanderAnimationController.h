#pragma once

#include "battle/presentation/units/animation/UnitAnimationController.h"

namespace gorath {

/// A unit that plants its banner at a tower and holds the pose.
class CommanderAnimationController : public UnitAnimationController {
public:
    void SetNextAnimationState(UnitState newState) override;

private:
    using UnitAnimationController::TriggerNextAnimation;
    /// As any unit, except that a capture ends in a pose that it holds.
    void TriggerNextAnimation(UnitState newState);
    Task SetCaptureLoopPose(float length);
};

}  // namespace gorath
