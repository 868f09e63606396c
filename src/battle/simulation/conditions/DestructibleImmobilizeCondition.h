#pragma once

#include "battle/simulation/conditions/DestructibleCondition.h"

namespace gorath {

/// Keeps a unit from walking while the unit that holds it is active and it stays in its lane.
class DestructibleImmobilizeCondition : public DestructibleCondition {
public:
    static constexpr ConditionKind classKind = ConditionKind::Immobilize;

    DestructibleImmobilizeCondition(UnitController& target, const AbilityEffect& effect,
                                    float amount, float duration, UnitController* owner);

    bool IsExpired() const override;

    int startingLaneID;
    Ref<UnitController> target;
};

}  // namespace gorath
