#pragma once

#include <vector>

#include "battle/simulation/units/UnitLife.h"
#include "battle/simulation/units/UnitList.h"

namespace gorath {

struct UnitAbility;
struct UnitData;

/// A use of an ability, on its way from the decision to the effects. Its units may leave play
/// meanwhile (an `OnDeath` use always plays after the removal) but must not be reused.
class QueuedAbility {
public:
    QueuedAbility(UnitController& owner, int abilityIndex, const UnitList& targets);

    /// Plays the use, unless the owner's object stands for another unit by now.
    void Resolve() const;

    /// The targets whose objects have not been reused.
    UnitList targetList() const;

    /// The design record of the ability, as the owner's kind lists it.
    const UnitAbility& unitAbility() const;

    UnitLife owner;
    int abilityIndex;

private:
    std::vector<UnitLife> targets;
    /// Of the owner's kind, taken when the use is made: the object may stand for another kind by
    /// the time the record is asked for.
    const UnitData* ownerData;
};

}  // namespace gorath
