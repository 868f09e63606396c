#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"

namespace gorath {

/// Puts the owner's coming blow off.
class AbilitySkipAttack : public AbilityEffect {
public:
    void Activate(UnitController& owner, const UnitList& targetList) const override;
};

}  // namespace gorath
