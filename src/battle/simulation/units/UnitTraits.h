#pragma once

#include <cstdint>

#include "base/reflect/Enum.h"

namespace gorath {

/// `Melee` needs body contact in the unit's own lane; `Range` also shoots into the next lanes.
GORATH_NAMED_ENUM(UnitAttackType, None, Melee, Range);

GORATH_NAMED_ENUM(ProjectileType, None, Arrow, FireballGreen);

/// Whether others may walk through a unit, or it through everything.
GORATH_NAMED_ENUM(UnitIntangiblenessType, Solid, CanBePassed, CanPassAll);

}  // namespace gorath
