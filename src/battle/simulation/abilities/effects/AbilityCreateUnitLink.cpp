/*
 * Searches the units that match the configured player and lane filters for one whose id equals
 * that of unitLinkTarget, then stores the link in unitLinkReference on the units themselves. The
 * effect object keeps no state of its own.
 */
#include "battle/simulation/abilities/effects/AbilityCreateUnitLink.h"

#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"

namespace gorath {

GORATH_REGISTER(AbilityCreateUnitLink);

void AbilityCreateUnitLink::Describe(Fields<AbilityCreateUnitLink>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("unitLinkTarget", &AbilityCreateUnitLink::unitLinkTarget);
    fields.Add("unitTargetType", &AbilityCreateUnitLink::unitTargetType);
    fields.Add("laneTargetType", &AbilityCreateUnitLink::laneTargetType);
    fields.Add("linkBoth", &AbilityCreateUnitLink::linkBoth);
}

void AbilityCreateUnitLink::Activate(UnitController& owner, const UnitList& /*targetList*/) const {
    const UnitList candidates = UnitManager::instance()->GetUnits(
        owner.playerID(), unitTargetType, owner.laneID(), false, true, laneTargetType);
    for (UnitController* unit : candidates) {
        if (unit->id == unitLinkTarget.orbID) {
            owner.unitLinkReference = unit;
            // A one-way link also clears whatever link the other unit had before.
            unit->unitLinkReference = linkBoth ? &owner : nullptr;
            // Later matches are ignored. If nothing matches, this is never reached and the owner
            // keeps its earlier link.
            return;
        }
    }
}

}  // namespace gorath
