#pragma once

#include <string>

#include "battle/presentation/units/animation/UnitAnimationController.h"

namespace gorath {

/// A unit that charges until it first meets an enemy.
class MinotaurAnimationController : public UnitAnimationController {
public:
    /// Gores, whatever the name.
    double TriggerSpecificAnimation(const std::string& clipName) override;

private:
    void TriggerNextAnimation() override;

    bool firstAttack = true;
};

}  // namespace gorath
