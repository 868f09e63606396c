#pragma once

#include "gamedata/meta/LevelUpData.h"

#include <memory>
#include <string>
#include <vector>

namespace gorath {

struct LeaderBoardPlayer {
    int RankForDisplay() const { return Rank + 1; }

    std::string name;
    int RatingPoints = 0;
    std::string Country;
    /// From 0; -1 is unranked.
    int Rank = -1;
    LevelUpData levelData;
};

/// A leaderboard as last fetched.
struct LeaderBoard {
    /// The same object as the player's entry in `Players`, when there is one.
    std::shared_ptr<LeaderBoardPlayer> you = std::make_shared<LeaderBoardPlayer>();
    std::vector<std::shared_ptr<LeaderBoardPlayer>> Players;
};

}  // namespace gorath
