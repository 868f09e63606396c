#pragma once

#include "base/time/DateTime.h"
#include "gamedata/meta/LevelUpData.h"
#include "gamedata/meta/TournamentRank.h"

#include <memory>
#include <string>
#include <vector>

namespace gorath {

struct TournamenPlayer {
    enum class PlayerType { ActivePlayer = 1, Friend, Random };

    std::string name;
    int BattlePoints = 0;
    int Rating = 0;
    PlayerType playerType{};
    std::string FaceBookId;
    TournamentRank Rank;
    LevelUpData levelData;
};

/// The tournament that the player is in.
struct Tournament {
    /// The same object as the player's entry in `Players`, when there is one.
    std::shared_ptr<TournamenPlayer> you = std::make_shared<TournamenPlayer>();
    /// Local time.
    DateTime EndDate = DateTime::Now();
    std::vector<std::shared_ptr<TournamenPlayer>> Players;
    /// The tournament's number.
    int Count = 0;
};

}  // namespace gorath
