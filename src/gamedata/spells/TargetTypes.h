#pragma once

#include "base/reflect/Enum.h"

namespace gorath {

/// Whose units count, seen from the player who asks.
GORATH_NAMED_ENUM(PlayerTargetType, None, All, Friendly, Enemy);

/// Which lanes count, seen from a chosen lane.
GORATH_NAMED_ENUM(LaneTargetType, Targeted, Others, All, Adjacent);

}  // namespace gorath
