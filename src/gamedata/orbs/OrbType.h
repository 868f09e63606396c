/*
 * Tells unit orbs from spell orbs in a single byte.
 */
#pragma once

#include "base/reflect/Enum.h"

#include <cstdint>

namespace gorath {

GORATH_NAMED_ENUM_OF(OrbType, std::uint8_t, None, Unit, Spell);

}  // namespace gorath
