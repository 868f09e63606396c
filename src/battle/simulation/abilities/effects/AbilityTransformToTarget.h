#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"

namespace gorath {

/// Spends the owner to win its first target over. Two converters that meet are both spent.
class AbilityTransformToTarget : public AbilityEffect {
public:
    void ActivateServer(UnitController& owner, const UnitList& targetList) const override;
    bool NeedsTarget() const override { return true; }
};

}  // namespace gorath
