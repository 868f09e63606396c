#pragma once

#include <string_view>

#include "base/math/Vector3.h"
#include "battle/presentation/units/animation/UnitAnimationController.h"

namespace gorath {

/// A unit that digs in behind its shield, and from then on rests and fights there.
class DefenderAnimationController : public UnitAnimationController {
public:
    void Init(UnitController& unit) override;
    void OnConverted() override;
    /// Only waits.
    Task SetFortifyFalse(float delay);

private:
    void OnRemove() override;
    void TriggerNextAnimation() override;
    void OnFreezeRemoved() override;
    std::string_view attackClip() const override;
    void Rest();
    void Capture();

    bool hasPlayedFortified = false;
    /// The model holder's place before any step back.
    Vector3 holderPosition;
};

}  // namespace gorath
