#pragma once

#include "battle/match/spells/effects/SpellEffectFreeze.h"

namespace gorath {

/// Roots a unit to the spot, even underground.
class SpellEffectRoots : public SpellEffectFreeze {
public:
    void AffectUnit(const SpellData& spellData, PlayerController& caster,
                    UnitController& target) const override;
};

}  // namespace gorath
