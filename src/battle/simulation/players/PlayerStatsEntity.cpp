/*
 * Stores one resource's value, holds it to a range if it has one, and remembers when it was last
 * stamped on the network clock.
 */
#include "battle/simulation/players/PlayerStatsEntity.h"

#include <algorithm>

#include "base/math/Math.h"
#include "battle/match/session/TimeManager.h"

namespace gorath {

PlayerStatsEntity::PlayerStatsEntity(PlayerStatType statType, int initialValue, Vector2 minMaxValue)
    : statType(statType), InitialValue(std::max(0, initialValue)), minMaxValue(minMaxValue) {
    SetValue(initialValue, true);
}

void PlayerStatsEntity::SetValue(int value, bool resetLastUpdateTime) {
    // With the range (0, 10), 12 becomes 10 and -3 becomes 0. With (0, 0) both are stored as they
    // are.
    const bool isClamped = minMaxValue.x != 0 || minMaxValue.y != 0;
    CurrentValue = isClamped
                       ? Math::Clamp(value, Math::ToInt(minMaxValue.x), Math::ToInt(minMaxValue.y))
                       : value;
    // Without the reset the old stamp stays, and time already counted from it is kept.
    if (resetLastUpdateTime) ResetLastUpdateTime();
}

void PlayerStatsEntity::ResetLastUpdateTime() {
    lastUpdateTime = TimeManager::networkTime();
}

bool PlayerStatsEntity::IsMax() const {
    return static_cast<float>(CurrentValue) == minMaxValue.y;
}

}  // namespace gorath
