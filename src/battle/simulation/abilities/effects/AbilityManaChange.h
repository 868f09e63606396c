#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"

namespace gorath {

/// Gives the owner's player mana; an ancient gives more as it is upgraded.
class AbilityManaChange : public AbilityEffect {
public:
    static void Describe(Fields<AbilityManaChange>& fields);

    void ActivateServer(UnitController& owner, const UnitList& targetList) const override;

    int amount = 0;
};

}  // namespace gorath
