#pragma once

#include <vector>

#include "battle/simulation/units/UnitLife.h"
#include "battle/simulation/units/UnitList.h"

namespace gorath {

/// A use of an ability, on its way from the decision to the effects. Its units may leave play
/// meanwhile (an `OnDeath` use always plays after the removal) but must not be reused.
class QueuedAbility {
public:
    QueuedAbility(UnitController& owner, int abilityIndex, const UnitList& targets);

    /// Plays the use, unless the owner's object stands for another unit by now.
    void Resolve() const;

    /// The targets whose objects have not been reused.
    UnitList targetList() const;

    UnitLife owner;
    int abilityIndex;

private:
    std::vector<UnitLife> targets;
};

}  // namespace gorath
