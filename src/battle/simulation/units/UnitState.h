#pragma once

#include <cstdint>

#include "base/reflect/Enum.h"

namespace gorath {

/// What a unit is doing. Only in `Move` does it advance by itself.
GORATH_NAMED_ENUM_OF(
    UnitState, std::uint8_t, None, Spawn, Idle, Move, Attack, Capturing, EnteringVillage, Other,
    Fortifying  ///< Never a unit's state; only given to the animation of a fortified unit.
);

}  // namespace gorath
