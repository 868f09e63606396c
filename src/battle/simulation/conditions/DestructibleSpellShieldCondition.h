#pragma once

#include "battle/simulation/conditions/DestructibleCondition.h"

namespace gorath {

/// Wards off spells. It never runs out by time.
class DestructibleSpellShieldCondition : public DestructibleCondition {
public:
    static constexpr ConditionKind classKind = ConditionKind::SpellShield;

    DestructibleSpellShieldCondition(ConditionSource source, float amount, float duration,
                                     PlayerTargetType immuneTarget, ConditionReach reach = {},
                                     UnitController* owner = nullptr)
        : DestructibleCondition(classKind, source, amount, duration, reach, owner),
          immuneTarget(immuneTarget) {}

    bool IsExpired() const override { return false; }

    /// True when the shield blocks the spell. It blocks every spell that moves units.
    bool CanBeActivated(const PlayerController& caster, const SpellData& spell,
                        const PlayerController& shieldOwner) const;

    /// Whose spells it blocks.
    PlayerTargetType immuneTarget;
};

}  // namespace gorath
