#pragma once

#include "base/math/Vector2.h"
#include "battle/simulation/players/PlayerStatType.h"

namespace gorath {

/// One of a player's battle resources.
class PlayerStatsEntity {
public:
    /// The range (0, 0) means that the value is not clamped.
    PlayerStatsEntity(PlayerStatType statType, int initialValue, Vector2 minMaxValue = {});

    void SetValue(int value, bool resetLastUpdateTime);
    void ResetLastUpdateTime();
    bool IsMax() const;

    PlayerStatType statType;
    /// What the match began with, never below 0.
    int InitialValue;
    int CurrentValue = 0;
    Vector2 minMaxValue;
    /// On the match clock; mana regeneration counts from it.
    double lastUpdateTime = 0;
};

}  // namespace gorath
