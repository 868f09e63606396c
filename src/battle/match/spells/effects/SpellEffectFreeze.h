#pragma once

#include "battle/match/spells/effects/SpellEffect.h"

namespace gorath {

/// Holds a unit still, unless it is underground. Skills lengthen it.
class SpellEffectFreeze : public SpellEffect {
public:
    static void Describe(Fields<SpellEffectFreeze>& fields);

    void AffectUnit(const SpellData& spellData, PlayerController& caster,
                    UnitController& target) const override;

    float duration = 0;
};

}  // namespace gorath
