#pragma once

#include "battle/match/spells/effects/SpellEffect.h"

namespace gorath {

/// Restores a unit's behaviours to those of its kind.
class SpellEffectResetBehaviours : public SpellEffect {
public:
    void AffectUnit(const SpellData& spellData, PlayerController& caster,
                    UnitController& target) const override;
};

}  // namespace gorath
