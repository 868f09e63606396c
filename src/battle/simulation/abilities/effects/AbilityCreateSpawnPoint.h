#pragma once

#include <string>

#include "battle/simulation/abilities/AbilityEffect.h"
#include "gamedata/units/UnitReference.h"

namespace gorath {

/// Does nothing; it is known so that design data which names it still loads.
class AbilityCreateSpawnPoint : public AbilityEffect {
public:
    static void Describe(Fields<AbilityCreateSpawnPoint>& fields);

    UnitReference unit;
    std::string customParams;
};

}  // namespace gorath
