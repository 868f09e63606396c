#pragma once

#include <string_view>

#include "battle/presentation/units/animation/UnitAnimationController.h"

namespace gorath {

/// A unit that perches and turns into a turret.
class GargoyleAnimationController : public UnitAnimationController {
private:
    void TriggerNextAnimation() override;
    void PlayAttackAnimation() override;
    std::string_view attackClip() const override { return "attackMelee"; }
    void Rest();

    bool hasPlayedFortified = false;
};

}  // namespace gorath
