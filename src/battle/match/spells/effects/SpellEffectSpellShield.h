#pragma once

#include "battle/match/spells/effects/SpellEffect.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

/// Shields a unit from spells for good, and frees it from frost and roots.
class SpellEffectSpellShield : public SpellEffect {
public:
    static void Describe(Fields<SpellEffectSpellShield>& fields);

    void AffectUnit(const SpellData& spellData, PlayerController& caster,
                    UnitController& target) const override;

    PlayerTargetType immuneTo = PlayerTargetType::None;
};

}  // namespace gorath
