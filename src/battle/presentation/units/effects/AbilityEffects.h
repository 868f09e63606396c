#pragma once

#include <vector>

#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitList.h"

namespace gorath {

class AbilityStatChange;
class AbilityVFXController;
class UnitController;

/// The effect of an ability's visual type, fresh from its pool; null for a type that has none.
Ref<AbilityVFXController> TakeAbilityEffect(UnitAbility::VisualEffectType type);

/// The entries of an ability that are of one class, in order. The ability may be null.
template <class Effect>
std::vector<const Effect*> FindEffects(const UnitAbility* ability) {
    std::vector<const Effect*> found;
    if (!ability) return found;
    for (const auto& entry : ability->abilityEffects) {
        if (const auto* match = dynamic_cast<const Effect*>(entry.get())) found.push_back(match);
    }
    return found;
}

/// The active units that an entry's aura covers.
UnitList UnitsReachedBy(const AbilityStatChange& entry, const UnitController& owner,
                        bool includeDying);

}  // namespace gorath
