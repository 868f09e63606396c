#pragma once

#include "base/reflect/Enum.h"

namespace gorath {

/// What a hero's model is doing.
GORATH_NAMED_ENUM(GorathState, None, Idle, Taunt, GameStart, SpellCast, Win, Lose, ReactionNegative,
                  ReactionPositive, GameStartAlt, ManaPotion, MenuIdle, Idle_Lose, Idle_Win);

}  // namespace gorath
