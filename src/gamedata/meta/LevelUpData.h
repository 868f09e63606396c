#pragma once

#include "base/OrderedMap.h"
#include "base/reflect/Fields.h"
#include "gamedata/meta/MetaConstants.h"
#include "service/rewards/RewardItem.h"

#include <limits>
#include <vector>

namespace gorath {

/// A level of the track, or a player's place on it.
struct LevelUpData {
    /// The `level` of every record that stands for a paragon level.
    static constexpr int paragonLevel = std::numeric_limits<int>::max();

    static void Describe(Fields<LevelUpData>& fields);

    int level = 1;
    /// On the track, the total at which the level is reached; in a player's record, their total.
    int experienceNeeded = 0;
    RewardItems rewards;
};

/// A player's place on both tracks.
using PlayerLevels = OrderedMap<ExperienceType, LevelUpData>;

/// The level track.
struct LevelUpContent {
    static void Describe(Fields<LevelUpContent>& fields);

    /// In ascending order.
    std::vector<LevelUpData> levelUps;
    /// The experience and the rewards of each level after the last normal one.
    LevelUpData paragons;
    /// The curve that the designers drew the thresholds from; the game reads the thresholds.
    float GrowthCoeficient = 0;
    float Offset = 0;
    float Exponent = 0;
    float XPPerMinute = 0;
};

}  // namespace gorath
