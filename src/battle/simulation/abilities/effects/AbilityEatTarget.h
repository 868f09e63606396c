#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "battle/simulation/abilities/effects/AbilityTransformToTarget.h"

namespace gorath {

/// Lets a burrowing unit seize the first enemy among the targets and eat it: see Digestion.
class AbilityEatTarget : public AbilityEffect {
public:
    static void Describe(Fields<AbilityEatTarget>& fields);

    void ActivateServer(UnitController& owner, const UnitList& targetList) const override;

    /// Seconds between bites.
    float tickRate = 0;
    /// Health taken by a bite.
    int amount = 0;
    /// A unit with an effect of this kind is never eaten.
    using converterAbilityType = AbilityTransformToTarget;
};

}  // namespace gorath
