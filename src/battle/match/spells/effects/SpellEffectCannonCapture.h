#pragma once

#include "battle/match/spells/effects/SpellEffect.h"
#include "battle/simulation/stats/DestructibleStatType.h"

namespace gorath {

/// Changes for a while how fast the lane's cannon is captured.
class SpellEffectCannonCapture : public SpellEffect {
public:
    static void Describe(Fields<SpellEffectCannonCapture>& fields);

    void AffectLane(const SpellData& spellData, PlayerController& caster,
                    LaneController& lane) const override;

    float duration = 0;
    float captureSpeed = 0;
    StatBlendMode blendMode = StatBlendMode::Add;
};

}  // namespace gorath
