#pragma once

#include <string_view>

#include "battle/presentation/units/animation/UnitAnimationController.h"

namespace gorath {

/// A unit that perches and turns into a turret.
class GargoyleAnimationController : public UnitAnimationController {
private:
    void TriggerNextAnimation() override;
    void PlayAttackAnimation() override;
    std::string_view attackClip() const override { return attackName; }
    void Rest();

    bool hasPlayedFortified = false;
    std::string_view idleName = "idle";
    std::string_view attackName = "attackMelee";
};

}  // namespace gorath
