#pragma once

#include "base/reflect/Enum.h"

namespace gorath {

/// A player's battle resources; `Health` is the village's.
enum class PlayerStatType { None, Health, Mana, ManaPotion, GorathPower };
GORATH_ENUM(PlayerStatType, None, Health, Mana, ManaPotion, GorathPower);

}  // namespace gorath
