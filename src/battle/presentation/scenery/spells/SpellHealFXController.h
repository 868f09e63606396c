#pragma once

#include "battle/presentation/scenery/spells/IImpactVFXController.h"

namespace gorath {

/// A shower that follows the unit it mends.
class SpellHealFXController : public IImpactVFXController {
public:
    static void Describe(Fields<SpellHealFXController>& fields);

    void Init(IDestructibleController& target, PlayerController* caster, LaneController& lane,
              float impactTime) override;

private:
    void Awake() override;

    Renderers trails;
    /// Every renderer below it, found when it wakes.
    Renderers allRenderers;
};

}  // namespace gorath
