#pragma once

#include "base/reflect/Enum.h"

#include <cstdint>

namespace gorath {

enum class OrbType : std::uint8_t { None, Unit, Spell };
GORATH_ENUM(OrbType, None, Unit, Spell);

}  // namespace gorath
