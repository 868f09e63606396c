/*
 * Declares an effect whose kind of condition and length are loadable fields, and which works
 * through Activate alone, with no separate server half.
 */
#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "battle/simulation/conditions/DestructibleCondition.h"

namespace gorath {

/// Gives the owner a timed condition.
class AbilityApplyCondition : public AbilityEffect {
public:
    static void Describe(Fields<AbilityApplyCondition>& fields);

    void Activate(UnitController& owner, const UnitList& targetList) const override;

    DestructibleCondition::ConditionClasses conditionClass =
        DestructibleCondition::ConditionClasses::None;
    float duration = 1;
};

}  // namespace gorath
