#pragma once

#include "base/reflect/Fields.h"

#include <string>
#include <vector>

namespace gorath::dto::Player {

struct LeaderboardPlayerResponse {
    static void Describe(Fields<LeaderboardPlayerResponse>& fields);

    std::string Name;
    int RatingPoints = 0;
    int Experience = 0;
    int ParagonExperience = 0;
    std::string Country;
    int Rank = 0;
};

/// A leaderboard, and the entry of the player who asked for it.
struct LeaderboardResponse {
    static void Describe(Fields<LeaderboardResponse>& fields);

    LeaderboardPlayerResponse Player;
    std::vector<LeaderboardPlayerResponse> Leaderboard;
};

}  // namespace gorath::dto::Player
