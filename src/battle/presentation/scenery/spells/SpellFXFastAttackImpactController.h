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

protected:
    /// The effect lasts as long as this.
    std::shared_ptr<AnimationClip> impactClip;
    /// One for each variant of the streak.
    Renderers toggleAbleRenderers;
};

}  // namespace gorath
