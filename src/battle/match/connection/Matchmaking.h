#pragma once

#include "engine/room/protocol/RoomMessages.h"

namespace gorath {

struct PlayerGameSettings;

/// How rooms are described and searched. Players meet only when their rating and village health
/// are close and their zone and server environment are the same.
namespace Matchmaking {

inline constexpr int roomSize = 2;

room_request::CreateRoom RoomFor(const PlayerGameSettings& player);
room_request::JoinRandomRoom SearchFor(const PlayerGameSettings& player, float ratingRange);

}  // namespace Matchmaking

}  // namespace gorath
