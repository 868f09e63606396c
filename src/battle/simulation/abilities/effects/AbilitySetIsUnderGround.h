#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"

namespace gorath {

/// Sends the owner underground, or brings it up.
class AbilitySetIsUnderGround : public AbilityEffect {
public:
    static void Describe(Fields<AbilitySetIsUnderGround>& fields);

    void Activate(UnitController& owner, const UnitList& targetList) const override;

    bool isUnderground = false;
};

}  // namespace gorath
