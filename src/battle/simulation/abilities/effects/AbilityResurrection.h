#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"

namespace gorath {

/// Restores the base health of the owner's kind. The unit's authority uses it in place of a death.
class AbilityResurrection : public AbilityEffect {
public:
    static void Describe(Fields<AbilityResurrection>& fields);

    void Activate(UnitController& owner, const UnitList& targetList) const override;
    void ActivateServer(UnitController& owner, const UnitList& targetList) const override;

    int numberOfResurrections = 3;
};

}  // namespace gorath
