#pragma once

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "battle/presentation/scenery/spells/IImpactVFXController.h"

namespace gorath {

class UnitController;

/// A bolt that strikes where its target stands when the spell takes effect. That must be a unit.
class SpellFXLightningBoltController : public IImpactVFXController {
public:
    static void Describe(Fields<SpellFXLightningBoltController>& fields);

    void Init(IDestructibleController& target, PlayerController* caster, LaneController& lane,
              float impactTime) override;

    void ResetPoolable() override;

private:
    Task Strike(Ref<UnitController> unit, Ref<LaneController> lane, float delay);

    /// One for each variant of the bolt.
    Renderers lightningBolts;
    Curve unitColorCurve;
    Color unitColor;
};

}  // namespace gorath
