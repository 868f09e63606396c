#pragma once

#include "battle/match/spells/effects/SpellEffect.h"
#include "gamedata/units/UnitReference.h"

namespace gorath {

/// Replaces a unit by one of another kind.
class SpellEffectTransform : public SpellEffect {
public:
    static void Describe(Fields<SpellEffectTransform>& fields);

    void AffectUnitClient(const SpellData& spellData, PlayerController& caster,
                          UnitController& target) const override;

    UnitReference unit;
};

}  // namespace gorath
