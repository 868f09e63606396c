#pragma once

#include "base/reflect/Enum.h"

namespace gorath {

/// The icon source in which a design record's icon index is looked up.
GORATH_NAMED_ENUM(IconTypes, Spells, Skills, Upgrades, Units, GorathIcons, Ancients);

}  // namespace gorath
