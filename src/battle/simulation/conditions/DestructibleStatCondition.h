#pragma once

#include "battle/simulation/conditions/DestructibleCondition.h"
#include "battle/simulation/stats/DestructibleStatType.h"

namespace gorath {

/// What a stat condition does to its stat.
struct StatModifier {
    DestructibleStatType statType = DestructibleStatType::None;
    StatBlendMode blendMode = StatBlendMode::Multiply;
    /// Turns the stat off, whatever the amount.
    bool disable = false;
    /// When a newer condition replaces it, it waits and comes back once that one has run out.
    bool cacheCondition = false;
    bool enableVisualEffect = true;
};

/// Changes one stat of a unit, a tower or the units of a lane.
class DestructibleStatCondition : public DestructibleCondition, public StatModifier {
public:
    static constexpr ConditionKind classKind = ConditionKind::Stat;

    DestructibleStatCondition(ConditionSource source, StatModifier modifier, float amount,
                              double duration, ConditionReach reach = {},
                              UnitController* owner = nullptr, Ref<PlayerController> sender = {})
        : DestructibleCondition(classKind, source, amount, duration, reach, owner),
          StatModifier(modifier),
          sender(sender) {}

    /// The caster of a lane's condition; null on a unit's.
    Ref<PlayerController> sender;
};

}  // namespace gorath
