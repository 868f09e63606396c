#pragma once

#include "battle/presentation/scenery/spells/IImpactVFXController.h"

namespace gorath {

/// The whirlwind that takes a unit out of its lane. The target must be a unit.
class SpellFXEvacuateLaneController : public IImpactVFXController {
public:
    static void Describe(Fields<SpellFXEvacuateLaneController>& fields);

    void Init(IDestructibleController& target, PlayerController* caster, LaneController& lane,
              float impactTime) override;
};

}  // namespace gorath
