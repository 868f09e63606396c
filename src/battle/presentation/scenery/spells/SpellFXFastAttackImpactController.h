#pragma once

#include <memory>

#include "battle/presentation/scenery/spells/IImpactVFXController.h"

namespace gorath {

class AnimationClip;

/// The drumbeat that whips a unit into a rage.
class SpellFXFastAttackImpactController : public IImpactVFXController {
public:
    static void Describe(Fields<SpellFXFastAttackImpactController>& fields);

    void Init(IDestructibleController& target, PlayerController* caster, LaneController& lane,
              float impactTime) override;
    /// A preview in place, on no target.
    virtual void DebugInit();
    void ResetPoolable() override;

protected:
    /// The effect lasts as long as this.
    std::shared_ptr<AnimationClip> impactClip;
    /// One for each variant of the streak.
    Renderers toggleAbleRenderers;
    /// The streak shown, or -1.
    int toggledRenderer = -1;
    /// The length of `impactClip`, read when it wakes.
    float duration = 0;

    void Awake() override;
    /// Shows one streak, chosen at random, and hides the others.
    void ToggleStreak();
};

}  // namespace gorath
