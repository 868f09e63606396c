#pragma once

#include "gamedata/units/AncientUnit.h"

#include <memory>

namespace gorath {

/// How far the player has brought one ancient unit.
struct AncientUnitSelection {
    std::shared_ptr<AncientUnit> unit = std::make_shared<AncientUnit>();
    /// 0 until the first upgrade unlocks the unit.
    int UpgradeLevel = 0;
    int AncientTokens = 0;
};

}  // namespace gorath
