#pragma once

#include "gamedata/units/AncientProperties.h"
#include "gamedata/units/UnitData.h"

#include <memory>

namespace gorath {

/// An ancient unit of the read model. A default one stands for "none" and has the unit id -1.
struct AncientUnit {
    AncientUnit() { unitData->ID = -1; }

    std::shared_ptr<UnitData> unitData = std::make_shared<UnitData>();
    AncientProperties::AncientProperty metaData;
};

}  // namespace gorath
