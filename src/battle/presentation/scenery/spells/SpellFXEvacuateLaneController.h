#pragma once

#include "battle/presentation/scenery/spells/IImpactVFXController.h"

namespace gorath {

/// The whirlwind that takes a unit out of its lane. The target must be a unit.
class SpellFXEvacuateLaneController : public IImpactVFXController {
public:
    static void Describe(Fields<SpellFXEvacuateLaneController>& fields);

    void Init(IDestructibleController& target, PlayerController* caster, LaneController& lane,
              float impactTime) override;
    /// The whirlwind alone, where it stands.
    void DebugInit();
    /// Needs a target: at a bare position it only reports the mistake.
    void Init(Vector3 worldPosition, PlayerController* caster, LaneController& lane,
              float impactTime) override;

private:
    Task CoImpact();
};

}  // namespace gorath
