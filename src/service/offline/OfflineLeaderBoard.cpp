/*
 * Keeps the player and the rivals in one list and remembers the player's place in playerIndex.
 * Update re-sorts that list when the player's rating has changed, and ToResponse copies it out.
 */
#include "service/offline/OfflineLeaderBoard.h"

#include <algorithm>
#include <functional>

#include "service/records/PlayerResponse.h"

namespace gorath {

OfflineLeaderBoard::OfflineLeaderBoard(const std::string& playerCountry, std::vector<Entry> rivals)
    : entries(std::move(rivals)) {
    // Goes in front to match playerIndex, which starts at 0.
    entries.insert(entries.begin(), {.RatingPoints = 1000, .Country = playerCountry, .Rank = -1});
}

void OfflineLeaderBoard::Update(const dto::Common::PlayerResponse& player) {
    Entry& own = entries.at(playerIndex);
    own.Name = player.Name;
    own.Experience = player.Experience;
    own.ParagonExperience = player.ParagonExperience;
    if (own.RatingPoints == player.Rating) return;

    constexpr int marked = -2;
    own.RatingPoints = player.Rating;
    // Sorting moves the entries, so playerIndex is stale afterwards; the mark, which no position
    // can equal, finds the player again.
    own.Rank = marked;
    std::ranges::stable_sort(entries, std::greater(), &Entry::RatingPoints);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Rank == marked) playerIndex = i;
        entries[i].Rank = static_cast<int>(i);
    }
}

dto::Player::LeaderboardResponse OfflineLeaderBoard::ToResponse() const {
    if (!exists()) return {.Player = {.Rank = -1}};
    return {entries[playerIndex], {entries.begin(), entries.end() - 1}};
}

}  // namespace gorath
