#pragma once

#include "battle/match/spells/effects/SpellEffect.h"

namespace gorath {

/// Damages the village of the caster's opponent from a lane. Spell objects read it too.
class SpellEffectVillageDamage : public SpellEffect {
public:
    static void Describe(Fields<SpellEffectVillageDamage>& fields);

    void AffectLaneClient(const SpellData& spellData, PlayerController& caster,
                          LaneController& lane) const override;

    int villageDamage = 0;
};

}  // namespace gorath
