#pragma once

#include "base/reflect/Enum.h"

namespace gorath {

/// Whose units count, seen from the player who asks.
enum class PlayerTargetType { None, All, Friendly, Enemy };
GORATH_ENUM(PlayerTargetType, None, All, Friendly, Enemy);

/// Which lanes count, seen from a chosen lane.
enum class LaneTargetType { Targeted, Others, All, Adjacent };
GORATH_ENUM(LaneTargetType, Targeted, Others, All, Adjacent);

}  // namespace gorath
