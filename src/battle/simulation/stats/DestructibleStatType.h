#pragma once

#include <cstddef>

#include "base/reflect/Enum.h"

namespace gorath {

/// The stats of units and towers. The last three before `None` only name an ancient's level steps.
enum class DestructibleStatType {
    Health,
    MovementSpeed,
    Damage,
    AttackSpeed,
    MaxTargets,
    Range,
    VillageDamage,
    ManaCost,
    ManaPrAttack,
    HeadCount,
    None,
};
GORATH_ENUM(DestructibleStatType, Health, MovementSpeed, Damage, AttackSpeed, MaxTargets, Range,
            VillageDamage, ManaCost, ManaPrAttack, HeadCount, None);

inline constexpr std::size_t destructibleStatTypeCount =
    static_cast<std::size_t>(DestructibleStatType::None) + 1;

enum class StatBlendMode { Add, Multiply };
GORATH_ENUM(StatBlendMode, Add, Multiply);

}  // namespace gorath
