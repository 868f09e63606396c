#include "battle/simulation/abilities/QueuedAbility.h"

#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

QueuedAbility::QueuedAbility(UnitController& owner, int abilityIndex, const UnitList& targets)
    : owner(owner), abilityIndex(abilityIndex) {
    for (UnitController* target : targets) this->targets.emplace_back(*target);
}

void QueuedAbility::Resolve() const {
    if (const UnitController* unit = owner.UnlessReused()) {
        unit->abilityController->InvokeAbility(*this);
    }
}

UnitList QueuedAbility::targetList() const {
    UnitList units;
    for (const UnitLife& target : targets) {
        if (UnitController* unit = target.UnlessReused()) units.emplace_back(unit);
    }
    return units;
}

}  // namespace gorath
