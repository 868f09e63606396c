#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

/// Hurts some units chosen at random, none of them twice.
class AbilityRandomTargetDamage : public AbilityEffect {
public:
    static void Describe(Fields<AbilityRandomTargetDamage>& fields);

    void ActivateServer(UnitController& owner, const UnitList& targetList) const override;

    PlayerTargetType playerTarget = PlayerTargetType::None;
    LaneTargetType laneTarget = LaneTargetType::Targeted;
    int quantity = 0;
    int damage = 0;
};

}  // namespace gorath
