#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "battle/simulation/abilities/QueuedAbility.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "foundation/singletons/Monoton.h"

namespace gorath {

/// Holds the uses of abilities that the master has decided until the next physics step, so that
/// every peer plays them at the same point of its step.
class AbilityManager : public Monoton<AbilityManager> {
public:
    /// An `OnSpawn` ability is played at once. Targets that are not in play are left out.
    void QueueAbility(UnitController& owner, int abilityIndex, const UnitIDList& targets);

    /// Plays the pending uses in the order of their arrival.
    void ResolveAbilities();

    void RemoveAbilitiesForUnit(std::uint8_t unitNetworkID);

    /// The ability at `idx` of the owner's kind.
    static const UnitAbility& GetAbilityByIndex(const UnitController& owner, int idx);
    /// Abilities are found through the unit's own controller; asked here, it logs the error and
    /// answers -1.
    static int GetAbilityIndex(const std::type_info& abilityType);

private:
    std::vector<QueuedAbility> queuedAbilityList;
};

}  // namespace gorath
