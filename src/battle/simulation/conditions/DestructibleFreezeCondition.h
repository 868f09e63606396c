#pragma once

#include "battle/simulation/conditions/DestructibleCondition.h"

namespace gorath {

/// Stops a unit's walking, attacks, captures and ability timers.
class DestructibleFreezeCondition : public DestructibleCondition {
public:
    static constexpr ConditionKind classKind = ConditionKind::Freeze;

    DestructibleFreezeCondition(ConditionSource source, float amount, float duration)
        : DestructibleCondition(classKind, source, amount, duration) {}

protected:
    DestructibleFreezeCondition(ConditionKind kind, ConditionSource source, float amount,
                                float duration)
        : DestructibleCondition(kind, source, amount, duration) {}
};

/// A freeze with a look of its own.
class DestructibleRootCondition : public DestructibleFreezeCondition {
public:
    static constexpr ConditionKind classKind = ConditionKind::Root;

    DestructibleRootCondition(ConditionSource source, float amount, float duration)
        : DestructibleFreezeCondition(classKind, source, amount, duration) {}
};

/// A freeze that no spell shield lifts.
class DestructibleStunCondition : public DestructibleFreezeCondition {
public:
    static constexpr ConditionKind classKind = ConditionKind::Stun;

    DestructibleStunCondition(ConditionSource source, float amount, float duration)
        : DestructibleFreezeCondition(classKind, source, amount, duration) {}
};

}  // namespace gorath
