#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"

namespace gorath {

/// Digs the owner in, or frees it.
class AbilitySetFortify : public AbilityEffect {
public:
    static void Describe(Fields<AbilitySetFortify>& fields);

    void Activate(UnitController& owner, const UnitList& targetList) const override;

    bool fortify = false;
};

}  // namespace gorath
