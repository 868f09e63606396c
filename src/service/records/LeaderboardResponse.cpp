/*
 * Describes a leaderboard reply in which the asking player's entry and the rows of the list share
 * one record type.
 */
#include "service/records/LeaderboardResponse.h"

namespace gorath::dto::Player {

void LeaderboardPlayerResponse::Describe(Fields<LeaderboardPlayerResponse>& fields) {
    fields.Add("Name", &LeaderboardPlayerResponse::Name);
    fields.Add("RatingPoints", &LeaderboardPlayerResponse::RatingPoints);
    fields.Add("Experience", &LeaderboardPlayerResponse::Experience);
    fields.Add("ParagonExperience", &LeaderboardPlayerResponse::ParagonExperience);
    fields.Add("Country", &LeaderboardPlayerResponse::Country);
    // Rank is stored in the entry, so the separate Player entry has a place even when the list
    // doesn't contain it.
    fields.Add("Rank", &LeaderboardPlayerResponse::Rank);
}

void LeaderboardResponse::Describe(Fields<LeaderboardResponse>& fields) {
    fields.Add("Player", &LeaderboardResponse::Player);
    fields.Add("Leaderboard", &LeaderboardResponse::Leaderboard);
}

}  // namespace gorath::dto::Player
