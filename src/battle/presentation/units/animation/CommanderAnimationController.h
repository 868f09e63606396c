#pragma once

#include "battle/presentation/units/animation/UnitAnimationController.h"

namespace gorath {

/// A unit that plants its banner at a tower and holds the pose.
class CommanderAnimationController : public UnitAnimationController {
public:
    void SetNextAnimationState(UnitState newState) override;
};

}  // namespace gorath
