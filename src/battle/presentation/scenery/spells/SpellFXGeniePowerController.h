#pragma once

#include "battle/presentation/scenery/spells/IImpactVFXController.h"

namespace gorath {

/// Kept for a genie spell of its own. No spell shows it, so it has nothing to show yet.
class SpellFXGeniePowerController : public IImpactVFXController {
public:
    static void Describe(Fields<SpellFXGeniePowerController>& fields);

    void Init(IDestructibleController& /*target*/, PlayerController* /*caster*/,
              LaneController& /*lane*/, float /*impactTime*/) override {}
};

}  // namespace gorath
