#pragma once

#include "battle/simulation/stats/DestructibleStats.h"

namespace gorath {

class UnitController;

/// A unit's stat block: its kind's base values, which for an ancient are raised to its owner's
/// upgrade level, as its own conditions, its lane's and the auras of other units change them.
class UnitStatsController : public DestructibleStats {
public:
    /// `destructible` must be a unit whose owner is set.
    void Init(IDestructibleController& destructible) override;

private:
    float ApplyConditions(const DestructibleStatsEntity& entity) const override;
    float ApplyAura(const DestructibleStatsEntity& entity, float auraAmount) const;
    bool IsUnderLaneEffect() const;

    Ref<UnitController> unit;
};

}  // namespace gorath
