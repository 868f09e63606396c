#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace gorath {

class UnitController;

using UnitList = std::vector<Ref<UnitController>>;

/// Units as remote calls name them.
using UnitIDList = std::vector<std::uint8_t>;

}  // namespace gorath
