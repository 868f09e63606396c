#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

/// Hurts the village of the owner's opponent from afar.
class AbilityVillageDamage : public AbilityEffect {
public:
    static void Describe(Fields<AbilityVillageDamage>& fields);

    void ActivateServer(UnitController& owner, const UnitList& targetList) const override;

    /// Not read: it is always the opponent.
    PlayerTargetType target = PlayerTargetType::None;
    int damage = 0;
};

}  // namespace gorath
