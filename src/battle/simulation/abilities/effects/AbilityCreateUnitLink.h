#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "gamedata/spells/TargetTypes.h"
#include "gamedata/units/UnitReference.h"

namespace gorath {

/// Links the owner to the first unit of a kind, for AbilityStatChangeUnitLink to act on.
class AbilityCreateUnitLink : public AbilityEffect {
public:
    static void Describe(Fields<AbilityCreateUnitLink>& fields);

    void Activate(UnitController& owner, const UnitList& targetList) const override;

    UnitReference unitLinkTarget;
    PlayerTargetType unitTargetType = PlayerTargetType::None;
    LaneTargetType laneTargetType = LaneTargetType::Targeted;
    bool linkBoth = false;
};

}  // namespace gorath
