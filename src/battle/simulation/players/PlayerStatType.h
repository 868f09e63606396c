#pragma once

#include "base/reflect/Enum.h"

namespace gorath {

/// A player's battle resources; `Health` is the village's.
GORATH_NAMED_ENUM(PlayerStatType, None, Health, Mana, ManaPotion, GorathPower);

}  // namespace gorath
