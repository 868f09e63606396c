#pragma once

#include "battle/match/spells/effects/SpellEffectFreeze.h"

namespace gorath {

/// Stuns a unit, even underground.
class SpellEffectStun : public SpellEffectFreeze {
public:
    void AffectUnit(const SpellData& spellData, PlayerController& caster,
                    UnitController& target) const override;
};

}  // namespace gorath
