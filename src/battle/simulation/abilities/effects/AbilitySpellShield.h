#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

/// Shields the owner and the units in its aura from spells, and lifts their freezes and roots.
class AbilitySpellShield : public AbilityEffect {
public:
    static void Describe(Fields<AbilitySpellShield>& fields);

    void Activate(UnitController& owner, const UnitList& targetList) const override;

    PlayerTargetType immuneTo = PlayerTargetType::None;
    PlayerTargetType aura = PlayerTargetType::None;
    LaneTargetType auraLane = LaneTargetType::Targeted;
    bool ignoreSelf = false;
};

}  // namespace gorath
