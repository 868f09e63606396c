/*
 * Builds the two room requests of matchmaking from a player's settings: RoomFor stores four
 * values, C0 to C3, with a new room, and SearchFor filters on those same four. Their keys and
 * meaning must stay in step, or searches would miss the rooms that other clients open.
 */
#include "battle/match/connection/Matchmaking.h"

#include <fmt/format.h>
#include <cstdint>
#include <string_view>

#include "battle/match/players/PlayerGameSettings.h"
#include "foundation/config/Globals.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

const Lobby lobby{"Gorath Lobby", LobbyType::Sql};

/// FNV-1a of the game service's address: the same on every client of one environment.
std::int32_t EnvironmentHash() {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char letter : Globals::serverSettings().SERVER_URL) {
        hash = (hash ^ letter) * 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace

room_request::CreateRoom Matchmaking::RoomFor(const PlayerGameSettings& player) {
    return {lobby,
            roomSize,
            {{"C0", player.matchmakingRating},
             {"C1", EnvironmentHash()},
             {"C2", player.startingHealth},
             {"C3", player.ZoneID}}};
}

room_request::JoinRandomRoom Matchmaking::SearchFor(const PlayerGameSettings& player,
                                                    float ratingRange) {
    // Both ends of a range are included: a rating of 1000 with a range of 50 matches 950 to 1050.
    // Ratings are written with seven significant digits, so 1234.5678 goes into the filter as
    // 1234.568.
    const int healthRange = InterfaceStaticData::gameSettings()->maxDifferenceInHP;
    const std::string filter = fmt::format(
        "C0 >= {:.7G} AND C0 <= {:.7G} AND C1 = {} AND C2 >= {} AND C2 <= {} AND C3 = {}",
        player.matchmakingRating - ratingRange, player.matchmakingRating + ratingRange,
        EnvironmentHash(), player.startingHealth - healthRange, player.startingHealth + healthRange,
        player.ZoneID);
    return {lobby, filter, roomSize};
}

}  // namespace gorath
