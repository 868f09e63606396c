#pragma once

#include "gamedata/units/AncientProperties.h"
#include "gamedata/units/UnitData.h"

#include <memory>

namespace gorath {

/// An ancient unit of the read model. A default one stands for "none" and has the unit id -1.
struct AncientUnit {
    AncientUnit() { unitData->ID = -1; }

    std::shared_ptr<UnitData> unitData = std::make_shared<UnitData>();
    // Held by value where the design data keeps the entry in a table: the entry is a plain record
    // that nothing changes once the design data is read, so the copy reads as the entry does, and
    // the unit stays whole on its own when the design data is replaced.
    AncientProperties::AncientProperty metaData;
};

}  // namespace gorath
