#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"

namespace gorath {

/// Pushes the owner forward, unless an eater is among the targets.
class AbilityChangePosition : public AbilityEffect {
public:
    static void Describe(Fields<AbilityChangePosition>& fields);

    void ActivateServer(UnitController& owner, const UnitList& targetList) const override;

    /// A fraction of the lane.
    float targetLaneT = 0;
    float travelSpeed = 0;
};

}  // namespace gorath
