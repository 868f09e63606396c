#pragma once

#include "battle/simulation/abilities/AbilityEffect.h"
#include "battle/simulation/units/UnitTraits.h"

namespace gorath {

/// Changes who can walk through the owner.
class AbilitySetIntangibleness : public AbilityEffect {
public:
    static void Describe(Fields<AbilitySetIntangibleness>& fields);

    void Activate(UnitController& owner, const UnitList& targetList) const override;

    UnitIntangiblenessType intangibleness = UnitIntangiblenessType::Solid;
};

}  // namespace gorath
