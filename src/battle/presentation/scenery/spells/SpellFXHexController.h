#pragma once

#include "battle/presentation/scenery/spells/IImpactVFXController.h"

namespace gorath {

/// The cloud in which a unit becomes another.
class SpellFXHexController : public IImpactVFXController {
public:
    static void Describe(Fields<SpellFXHexController>& fields);

    void Init(IDestructibleController& target, PlayerController* caster, LaneController& lane,
              float impactTime) override;
};

}  // namespace gorath
