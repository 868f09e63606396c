/*
 * Holds an attack type and a projectile type that one activation sets together; a field left at
 * its default hands the owner None for that half.
 */
#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "battle/simulation/units/UnitTraits.h"

namespace gorath {

/// Changes how the owner attacks.
class AbilitySetAttackType : public AbilityEffect {
public:
    static void Describe(Fields<AbilitySetAttackType>& fields);

    void Activate(UnitController& owner, const UnitList& targetList) const override;

    UnitAttackType attackType = UnitAttackType::None;
    ProjectileType projectileType = ProjectileType::None;
};

}  // namespace gorath
