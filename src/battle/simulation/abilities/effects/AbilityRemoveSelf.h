#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"

namespace gorath {

/// Takes the owner out of play without a death.
class AbilityRemoveSelf : public AbilityEffect {
public:
    void ActivateServer(UnitController& owner, const UnitList& targetList) const override;
};

}  // namespace gorath
