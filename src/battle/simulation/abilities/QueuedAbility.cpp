/*
 * Ties a use to the lives of its owner and targets rather than to bare objects, so that whoever
 * plays it later can tell a departed unit from a reused object.
 */
#include "battle/simulation/abilities/QueuedAbility.h"

#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/units/UnitController.h"
#include "gamedata/units/UnitData.h"

namespace gorath {

QueuedAbility::QueuedAbility(UnitController& owner, int abilityIndex, const UnitList& targets)
    : owner(owner), abilityIndex(abilityIndex), ownerData(&owner.data()) {
    for (UnitController* target : targets) this->targets.emplace_back(*target);
}

void QueuedAbility::Resolve() const {
    if (const UnitController* unit = owner.UnlessReused()) {
        unit->abilityController->InvokeAbility(*this);
    }
}

const UnitAbility& QueuedAbility::unitAbility() const {
    // An index outside the kind's list throws here.
    return ownerData->unitAbilities.at(abilityIndex);
}

UnitList QueuedAbility::targetList() const {
    UnitList units;
    for (const UnitLife& target : targets) {
        // The order of the targets is kept, but the list may come back shorter, or empty.
        if (UnitController* unit = target.UnlessReused()) units.emplace_back(unit);
    }
    return units;
}

}  // namespace gorath
