#pragma once

#include "base/reflect/Enum.h"
#include "base/reflect/Fields.h"
#include "battle/match/spells/effects/SpellEffect.h"
#include "battle/simulation/stats/DestructibleStatType.h"
#include "gamedata/spells/SpellData.h"
#include "gamedata/spells/TargetTypes.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace gorath {

GORATH_NAMED_ENUM(SpellPropagationType, Instant, RollOut, RandomHit, LaneCondition);

GORATH_NAMED_ENUM(SpellTargetFilterType, None, Strongest);

/// How a spell reaches its targets.
struct SpellPropagation {
    static void Describe(Fields<SpellPropagation>& fields);

    SpellPropagationType type = SpellPropagationType::Instant;
    /// Hits of a random-hit spell, and the seconds between them.
    int numTargets = 0;
    float delay = 0;
    /// Lane units a second of a rolling spell.
    float speed = 0;
};

/// A spell on units or on whole lanes.
struct UnitSpellData : SpellData {
    static void Describe(Fields<UnitSpellData>& fields);

    float GetDuration() const override;
    bool HasStatChangeEffect(DestructibleStatType statType) const;

    /// Only the exact kind counts, not those derived from it.
    template <class T>
    bool HasEffect() const {
        for (const auto& entry : effects) {
            const SpellEffect* effect = entry.get();
            if (effect && typeid(*effect) == typeid(T)) return true;
        }
        return false;
    }

    PlayerTargetType playerTarget = PlayerTargetType::None;
    /// The orb is refused on a lane where it would find nobody.
    bool requiresTargets = false;
    LaneTargetType lanes = LaneTargetType::Targeted;
    bool targetDying = false;
    bool targetEntering = false;
    bool targetLeaving = false;
    SpellTargetFilterType filter = SpellTargetFilterType::None;
    SpellPropagation propagation;
    std::vector<std::shared_ptr<SpellEffect>> effects;
};

}  // namespace gorath
