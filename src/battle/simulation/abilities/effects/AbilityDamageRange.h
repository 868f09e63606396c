#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

/// Hurts every unit whose body is within reach of the owner.
class AbilityDamageRange : public AbilityEffect {
public:
    static void Describe(Fields<AbilityDamageRange>& fields);

    void ActivateServer(UnitController& owner, const UnitList& targetList) const override;

    PlayerTargetType playerTarget = PlayerTargetType::None;
    int damage = 0;
    /// In world units, before the lane's scale.
    float range = 0;
};

}  // namespace gorath
