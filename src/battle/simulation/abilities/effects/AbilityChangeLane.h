#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"

namespace gorath {

/// Throws the owner, or its first target, into one of the other lanes at random.
class AbilityChangeLane : public AbilityEffect {
public:
    static void Describe(Fields<AbilityChangeLane>& fields);

    void ActivateServer(UnitController& owner, const UnitList& targetList) const override;
    bool NeedsTarget() const override { return effectTarget; }

    bool effectTarget = false;
    bool toStart = false;
};

}  // namespace gorath
