#pragma once

#include "base/Action.h"
#include "service/rewards/RewardItem.h"

namespace gorath {

class GameObject;

/// The celebration of the levels reached, between the experience count and the daily challenge.
namespace LevelUpCelebration {

/// Celebrates `items` (the level badge first, then the levels' rewards) under `parent`, a page
/// each, and calls `done` once the player has gone through them and the celebration is hidden.
void Show(GameObject* parent, const RewardItems& items, const Action<>& done);

}  // namespace LevelUpCelebration

}  // namespace gorath
