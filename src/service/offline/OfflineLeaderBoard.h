#pragma once

#include <vector>

#include "service/records/LeaderboardResponse.h"

namespace gorath {

namespace dto::Common {
struct PlayerResponse;
}

/// A leaderboard of made-up rivals, among whom only the player moves.
class OfflineLeaderBoard {
public:
    using Entry = dto::Player::LeaderboardPlayerResponse;

    OfflineLeaderBoard() = default;
    /// Nobody is ranked until the player's rating differs from 1000.
    OfflineLeaderBoard(const std::string& playerCountry, std::vector<Entry> rivals);

    bool exists() const { return !entries.empty(); }
    void Update(const dto::Common::PlayerResponse& player);
    /// Leaves out the last place, so that the list has a round length.
    dto::Player::LeaderboardResponse ToResponse() const;

private:
    std::vector<Entry> entries;
    std::size_t playerIndex = 0;
};

}  // namespace gorath
