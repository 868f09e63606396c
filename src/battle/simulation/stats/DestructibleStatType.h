#pragma once

#include <cstddef>

#include "base/reflect/Enum.h"

namespace gorath {

/// The stats of units and towers. The last three before `None` only name an ancient's level steps.
GORATH_NAMED_ENUM(DestructibleStatType, Health, MovementSpeed, Damage, AttackSpeed, MaxTargets,
                  Range, VillageDamage, ManaCost, ManaPrAttack, HeadCount, None);

inline constexpr std::size_t destructibleStatTypeCount =
    static_cast<std::size_t>(DestructibleStatType::None) + 1;

GORATH_NAMED_ENUM(StatBlendMode, Add, Multiply);

}  // namespace gorath
