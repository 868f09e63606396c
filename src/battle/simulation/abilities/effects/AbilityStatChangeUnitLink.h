#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "battle/simulation/stats/AmountPicker.h"
#include "battle/simulation/stats/DestructibleStatType.h"

namespace gorath {

/// Changes, for good, a stat of the unit that the owner is linked to.
class AbilityStatChangeUnitLink : public AbilityEffect {
public:
    static void Describe(Fields<AbilityStatChangeUnitLink>& fields);

    void Activate(UnitController& owner, const UnitList& targetList) const override;

    DestructibleStatType stat = DestructibleStatType::Health;
    AmountPicker amount;
    StatBlendMode blendMode = StatBlendMode::Multiply;
};

}  // namespace gorath
