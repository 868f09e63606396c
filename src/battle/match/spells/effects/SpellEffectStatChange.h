#pragma once

#include "battle/match/spells/effects/SpellEffect.h"
#include "battle/simulation/stats/AmountPicker.h"
#include "battle/simulation/stats/DestructibleStatType.h"

namespace gorath {

/// Damages or heals a unit, or changes a stat of a unit or a whole lane for a while.
class SpellEffectStatChange : public SpellEffect {
public:
    static void Describe(Fields<SpellEffectStatChange>& fields);

    void AffectUnit(const SpellData& spellData, PlayerController& caster,
                    UnitController& target) const override;
    void AffectLane(const SpellData& spellData, PlayerController& caster,
                    LaneController& lane) const override;

    DestructibleStatType stat = DestructibleStatType::Health;
    AmountPicker amount;
    StatBlendMode blendMode = StatBlendMode::Multiply;
    float duration = 0;
    bool handlesVisual = false;
};

}  // namespace gorath
