#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "battle/simulation/units/UnitTraits.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

/// Holds units in place and changes their intangibleness, for no longer than the owner is active.
class AbilityImmobilizeTarget : public AbilityEffect {
public:
    static void Describe(Fields<AbilityImmobilizeTarget>& fields);

    void Activate(UnitController& owner, const UnitList& targetList) const override;

    PlayerTargetType targetType = PlayerTargetType::None;
    LaneTargetType laneTarget = LaneTargetType::Targeted;
    float duration = 0;
    bool isPermanent = false;
    UnitIntangiblenessType newTangiblenes = UnitIntangiblenessType::Solid;
};

}  // namespace gorath
