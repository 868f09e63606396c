#pragma once

#include "battle/presentation/scenery/spells/SpellFXFastAttackImpactController.h"

namespace gorath {

/// The ghosts that call a unit to the parade.
class SpellFXDeathMarchImpactController : public SpellFXFastAttackImpactController {
public:
    static void Describe(Fields<SpellFXDeathMarchImpactController>& fields);

    void Init(IDestructibleController& target, PlayerController* caster, LaneController& lane,
              float impactTime) override;
    /// Its preview leaves the streaks as they are.
    void DebugInit() override;
};

}  // namespace gorath
