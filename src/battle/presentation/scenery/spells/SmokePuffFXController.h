#pragma once

#include "battle/presentation/scenery/spells/IImpactVFXController.h"

namespace gorath {

/// The puff of smoke in which something leaves the battlefield.
class SmokePuffFXController : public IImpactVFXController {
public:
    static void Describe(Fields<SmokePuffFXController>& fields);

    void Init(IDestructibleController& target, PlayerController* caster, LaneController& lane,
              float impactTime) override;
    void Init(Vector3 worldPosition, PlayerController* caster, LaneController& lane,
              float impactTime);
};

}  // namespace gorath
