#pragma once

#include "base/reflect/Fields.h"
#include "battle/simulation/stats/DestructibleStatType.h"
#include "battle/simulation/units/UnitList.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

struct ConditionReach;
struct StatModifier;

/// One step of what an ability does. An effect is a design record that all units of a kind share,
/// so playing it never changes it. The owner and the targets may have left play since the use was
/// decided, but they are never null and never stand for other units.
class AbilityEffect {
public:
    static void Describe(Fields<AbilityEffect>& /*fields*/) {}

    virtual ~AbilityEffect() = default;

    /// Runs on every peer, and so may depend only on what every peer holds alike.
    virtual void Activate(UnitController& /*owner*/, const UnitList& /*targetList*/) const {}

    /// Runs after `Activate`, on the master client only, and acts through remote calls.
    virtual void ActivateServer(UnitController& /*owner*/, const UnitList& /*targetList*/) const {}

    /// Whether it is a mistake to play it without a target.
    virtual bool NeedsTarget() const { return false; }

protected:
    /// The active units, dying or not, of those players and lanes as the owner sees them.
    static UnitList GetActiveUnits(const UnitController& owner, PlayerTargetType players,
                                   LaneTargetType lanes);

    /// `value` raised to an ancient owner's upgrade level; as it is for any other owner.
    static int ScaleForAncient(const UnitController& owner, DestructibleStatType statType,
                               int value);

    /// Changes health at once, and any other stat by a permanent condition.
    void ChangeStat(UnitController& unit, const StatModifier& modifier, float amount,
                    const ConditionReach& reach) const;
};

}  // namespace gorath
