/*
 * Takes in decided ability uses and plays them in one pass: QueueAbility binds the sent target IDs
 * to units and stores the use, and ResolveAbilities later empties the list through
 * QueuedAbility::Resolve.
 */
#include "battle/simulation/abilities/AbilityManager.h"

#include <utility>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "base/reflect/TypeInfo.h"
#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"

namespace gorath {

GORATH_REGISTER(AbilityManager);

void AbilityManager::QueueAbility(UnitController& owner, int abilityIndex,
                                  const UnitIDList& targets) {
    QueuedAbility use(owner, abilityIndex, UnitManager::instance()->GetUnits(targets));
    if (owner.abilityController->GetAbility(abilityIndex).trigger ==
        UnitAbility::TriggerType::OnSpawn) {
        use.Resolve();
    } else {
        queuedAbilityList.push_back(std::move(use));
    }
}

void AbilityManager::ResolveAbilities() {
    // The list is walked by index and each use is moved out before it plays, so a use queued
    // during the pass may reallocate the list; it is then played in the same pass, before the
    // clear.
    for (std::size_t i = 0; i < queuedAbilityList.size(); ++i) {
        const QueuedAbility use = std::move(queuedAbilityList[i]);
        use.Resolve();
    }
    queuedAbilityList.clear();
}

void AbilityManager::RemoveAbilitiesForUnit(std::uint8_t unitNetworkID) {
    std::erase_if(queuedAbilityList, [&](const QueuedAbility& use) {
        // A use whose owner object was reused gives null here and stays listed; Resolve passes
        // over it.
        const UnitController* owner = use.owner.UnlessReused();
        return owner && owner->networkID() == unitNetworkID;
    });
}

const UnitAbility& AbilityManager::GetAbilityByIndex(const UnitController& owner, int idx) {
    return owner.abilityController->GetAbility(idx);
}

int AbilityManager::GetAbilityIndex(const std::type_info& abilityType) {
    Log::Error("Cannot find ability index for ability type: " + TypeName(abilityType));
    return -1;
}

}  // namespace gorath
