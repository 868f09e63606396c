/*
 * Holds one number and a blend mode, and applies them to whatever capture speed the caller passes
 * in.
 */
#pragma once

#include "battle/simulation/conditions/DestructibleCondition.h"
#include "battle/simulation/stats/DestructibleStatType.h"

namespace gorath {

/// On a lane: changes how long the capture of its tower takes.
class DestructibleCaptureSpeedCondition : public DestructibleCondition {
public:
    static constexpr ConditionKind classKind = ConditionKind::CaptureSpeed;

    // The base gets the speed too, as its amount. The two are separate copies, and
    // ModifyCaptureSpeed reads just captureSpeed.
    DestructibleCaptureSpeedCondition(const SpellData& spell, float captureSpeed, double duration,
                                      StatBlendMode blendMode, PlayerTargetType aura,
                                      Ref<PlayerController> sender)
        : DestructibleCondition(classKind, spell, captureSpeed, duration, {.aura = aura}),
          sender(sender),
          captureSpeed(captureSpeed),
          blendMode(blendMode) {}

    // With a captureSpeed of 0.5 and a current speed of 4, Multiply gives 2 and any other mode
    // 4.5.
    float ModifyCaptureSpeed(float currentSpeed) const {
        return blendMode == StatBlendMode::Multiply ? captureSpeed * currentSpeed
                                                    : captureSpeed + currentSpeed;
    }

    Ref<PlayerController> sender;
    float captureSpeed;
    StatBlendMode blendMode;
};

}  // namespace gorath
