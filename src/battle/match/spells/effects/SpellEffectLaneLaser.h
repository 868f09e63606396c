#pragma once

#include "battle/match/spells/effects/SpellEffect.h"

namespace gorath {

/// Makes a lane spell a LaneLaserController, and says how that sweeps.
class SpellEffectLaneLaser : public SpellEffect {
public:
    static void Describe(Fields<SpellEffectLaneLaser>& fields);

    float travelLaneDuration = 0;
    int maxRepeatsPrLane = 0;
};

}  // namespace gorath
