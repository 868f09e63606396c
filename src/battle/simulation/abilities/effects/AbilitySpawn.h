#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "gamedata/spells/TargetTypes.h"
#include "gamedata/units/UnitReference.h"

namespace gorath {

/// Sends new units out from the village of the owner's player, one to a lane.
class AbilitySpawn : public AbilityEffect {
public:
    static void Describe(Fields<AbilitySpawn>& fields);

    void ActivateServer(UnitController& owner, const UnitList& targetList) const override;

    UnitReference unit;
    LaneTargetType laneTarget = LaneTargetType::Targeted;
    bool limitSpawnCount = false;
    int maxSpawnCount = 0;
};

}  // namespace gorath
