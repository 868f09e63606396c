#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "gamedata/spells/TargetTypes.h"
#include "gamedata/units/UnitReference.h"

namespace gorath {

/// Raises one unit for the owner's player where the first fitting target stands.
class AbilitySpawnAtTarget : public AbilityEffect {
public:
    static void Describe(Fields<AbilitySpawnAtTarget>& fields);

    void ActivateServer(UnitController& owner, const UnitList& targetList) const override;
    bool NeedsTarget() const override { return true; }

    PlayerTargetType playerTarget = PlayerTargetType::None;
    LaneTargetType laneTarget = LaneTargetType::Targeted;
    UnitReference unit;
};

}  // namespace gorath
