#pragma once

#include <array>
#include <vector>

#include "battle/simulation/conditions/DestructibleCondition.h"
#include "battle/simulation/stats/DestructibleStatType.h"
#include "battle/simulation/units/UnitList.h"

namespace gorath {

/// The auras of the units in play, sorted by what they change. Every stat read asks for auras, and
/// nearly always there is none: this makes that answer an empty list instead of a walk over every
/// unit. It must be rebuilt before it is read whenever an aura or its carrier has come or gone.
class AuraIndex {
public:
    /// Keeps the order of the units, and of the conditions on each.
    void Rebuild(const UnitList& units);

    const DestructibleCondition* FindFirst(ConditionKind kind,
                                           const IDestructibleController& target) const;
    std::vector<DestructibleCondition*> FindAll(ConditionKind kind,
                                                const IDestructibleController& target) const;

    bool HasStatAura(const IDestructibleController& target, DestructibleStatType statType) const;
    /// Each carrier offers its first aura that covers the target; the first that is not 1 wins.
    float GetStatFactor(const IDestructibleController& target, DestructibleStatType statType) const;

private:
    struct Aura {
        bool Covers(const IDestructibleController& target) const;

        Ref<UnitController> carrier;
        DestructibleCondition* condition;
    };

    std::array<std::vector<Aura>, conditionKindCount> byKind;
    std::array<std::vector<Aura>, destructibleStatTypeCount> byStat;
};

}  // namespace gorath
