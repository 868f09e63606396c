#pragma once

#include "battle/match/spells/effects/SpellEffect.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

/// Moves a unit to a lane drawn at random.
class SpellEffectMove : public SpellEffect {
public:
    static void Describe(Fields<SpellEffectMove>& fields);

    void AffectUnitClient(const SpellData& spellData, PlayerController& caster,
                          UnitController& target) const override;

    LaneTargetType lane = LaneTargetType::Targeted;
    bool toStart = false;
};

}  // namespace gorath
