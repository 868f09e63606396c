#pragma once

#include <string>

#include "battle/simulation/abilities/AbilityEffect.h"

namespace gorath {

/// Allows the owner more uses of another of its abilities. Every peer checks the limit when it
/// plays a use, so every peer raises it.
class AbilityMaxCountModifier : public AbilityEffect {
public:
    static void Describe(Fields<AbilityMaxCountModifier>& fields);

    void Activate(UnitController& owner, const UnitList& targetList) const override;

    std::string abilityReference;
    /// An ancient takes its head count instead.
    int increment = 0;
    int countLimit = 0;
};

}  // namespace gorath
