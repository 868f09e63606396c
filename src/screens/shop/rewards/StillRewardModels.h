#pragma once

#include <vector>

#include "screens/shop/rewards/MysteryBoxItem.h"

namespace gorath {

/// Poses each reward model for a still view (a level's badge, the rewards of the next level): the
/// `Mode::LevelUp` pose, with the mesh widget above each model taking it over. Empty references
/// are skipped.
void StandStill(const std::vector<Ref<MysteryBoxItem>>& models);

}  // namespace gorath
