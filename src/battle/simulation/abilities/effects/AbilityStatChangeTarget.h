#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "battle/simulation/stats/AmountPicker.h"
#include "battle/simulation/stats/DestructibleStatType.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

/// Changes a stat of the targets for good, up to the first burrowed eater among them.
class AbilityStatChangeTarget : public AbilityEffect {
public:
    static void Describe(Fields<AbilityStatChangeTarget>& fields);

    void Activate(UnitController& owner, const UnitList& targetList) const override;

    PlayerTargetType target = PlayerTargetType::None;
    DestructibleStatType stat = DestructibleStatType::Health;
    AmountPicker amount;
    StatBlendMode blendMode = StatBlendMode::Multiply;
};

}  // namespace gorath
