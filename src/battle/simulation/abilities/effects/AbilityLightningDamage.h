#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

/// Strikes the units nearest to the owner, across lanes, once the owner is in contact with any.
class AbilityLightningDamage : public AbilityEffect {
public:
    static void Describe(Fields<AbilityLightningDamage>& fields);

    void Activate(UnitController& owner, const UnitList& targetList) const override;
    void ActivateServer(UnitController& owner, const UnitList& targetList) const override;

    PlayerTargetType playerTarget = PlayerTargetType::None;
    int damage = 0;
    int targetCount = 0;
    /// In lane distance.
    float range = 0;

private:
    /// Nearest first; the same on every peer.
    UnitList GetTargets(const UnitController& owner) const;
};

}  // namespace gorath
