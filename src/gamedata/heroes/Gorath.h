#pragma once

#include "gamedata/heroes/GorathData.h"
#include "gamedata/heroes/GorathSkinData.h"
#include "gamedata/spells/SpellData.h"
#include "gamedata/units/UnitData.h"

#include <memory>
#include <vector>

namespace gorath {

/// A playable hero of the read model, with its deck resolved and in the order the menus list it.
struct Gorath {
    std::shared_ptr<GorathData> gorathData = std::make_shared<GorathData>();
    std::vector<std::shared_ptr<UnitData>> units;
    std::vector<std::shared_ptr<SpellData>> spells;
    std::vector<std::shared_ptr<GorathSkinData>> skins;
};

}  // namespace gorath
