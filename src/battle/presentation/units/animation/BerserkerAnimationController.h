#pragma once

#include <string_view>

#include "battle/presentation/units/animation/UnitAnimationController.h"

namespace gorath {

/// A unit that swings with each hand in turn.
class BerserkerAnimationController : public UnitAnimationController {
private:
    void TriggerNextAnimation() override;
    void OnFreezeRemoved() override;
    std::string_view attackClip() const override { return attackAnimName; }

    std::string_view attackAnimName = "attack1";
    bool firstAttack = true;
};

}  // namespace gorath
