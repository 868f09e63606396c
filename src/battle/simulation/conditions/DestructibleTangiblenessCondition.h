#pragma once

#include "battle/simulation/conditions/DestructibleCondition.h"
#include "battle/simulation/units/UnitTraits.h"

namespace gorath {

/// Sets a unit's intangibleness when it is made, and restores it when it runs out, which is at the
/// latest when its owner is no longer active.
class DestructibleTangiblenessCondition : public DestructibleCondition {
public:
    static constexpr ConditionKind classKind = ConditionKind::Tangibleness;

    DestructibleTangiblenessCondition(const AbilityEffect& effect, float amount, float duration,
                                      UnitController* owner, UnitController& receiver,
                                      UnitIntangiblenessType tangibleness);

    bool IsExpired() const override;
    void OnExpired() override;
    void OnReplace(const DestructibleCondition& older) override;

    /// What the receiver was before any condition of this kind changed it.
    UnitIntangiblenessType cachedTangibleness;
    Ref<UnitController> receiver;
};

}  // namespace gorath
