#pragma once

#include "base/OrderedMap.h"
#include "base/reflect/Fields.h"
#include "gamedata/meta/MetaConstants.h"
#include "service/records/WireEnums.h"
#include "service/rewards/RewardItem.h"

#include <limits>
#include <string>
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
    /// Whether the editor shows the record unfolded; not stored.
    bool foldOut = false;
};

/// A reward that the designers meant to give at a list of levels. The track's own rewards are what
/// the game grants; these only travel with the document.
struct LevelRewardData {
    static void Describe(Fields<LevelRewardData>& fields);

    dto::Common::RewardType rewardType = dto::Common::RewardType::Gold;
    /// The levels as the designers typed them.
    std::string levelString;
    std::vector<int> levels;
    int amount = 0;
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
    std::vector<LevelRewardData> levelRewardDataArray;
};

}  // namespace gorath
