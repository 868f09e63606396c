#pragma once

#include <cstdint>

#include "base/reflect/Enum.h"

namespace gorath {

/// `Melee` needs body contact in the unit's own lane; `Range` also shoots into the next lanes.
enum class UnitAttackType { None, Melee, Range };
GORATH_ENUM(UnitAttackType, None, Melee, Range);

enum class ProjectileType { None, Arrow, FireballGreen };
GORATH_ENUM(ProjectileType, None, Arrow, FireballGreen);

/// Whether others may walk through a unit, or it through everything.
enum class UnitIntangiblenessType { Solid, CanBePassed, CanPassAll };
GORATH_ENUM(UnitIntangiblenessType, Solid, CanBePassed, CanPassAll);

}  // namespace gorath
