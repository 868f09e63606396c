#pragma once

#include "battle/simulation/conditions/DestructibleCondition.h"

namespace gorath {

/// A rolling boulder passes over a unit that carries this.
class ImmuneToBoulderCondition : public DestructibleCondition {
public:
    static constexpr ConditionKind classKind = ConditionKind::ImmuneToBoulder;

    ImmuneToBoulderCondition(ConditionSource source, float amount, float duration)
        : DestructibleCondition(classKind, source, amount, duration) {}
};

}  // namespace gorath
