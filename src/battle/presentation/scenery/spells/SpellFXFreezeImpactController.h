#pragma once

#include "battle/presentation/scenery/spells/IImpactVFXController.h"

namespace gorath {

/// The frost that gathers on a unit before it freezes.
class SpellFXFreezeImpactController : public IImpactVFXController {
public:
    static void Describe(Fields<SpellFXFreezeImpactController>& fields);

    void Init(IDestructibleController& target, PlayerController* caster, LaneController& lane,
              float impactTime) override;
};

}  // namespace gorath
