/*
 * Follows the owner's unit link and applies the stat change to the unit at its other end, without
 * an aura. The targets are ignored.
 */
#include "battle/simulation/abilities/effects/AbilityStatChangeUnitLink.h"

#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(AbilityStatChangeUnitLink);

void AbilityStatChangeUnitLink::Describe(Fields<AbilityStatChangeUnitLink>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("stat", &AbilityStatChangeUnitLink::stat);
    fields.Add("amount", &AbilityStatChangeUnitLink::amount);
    fields.Add("blendMode", &AbilityStatChangeUnitLink::blendMode);
}

void AbilityStatChangeUnitLink::Activate(UnitController& owner,
                                         const UnitList& /*targetList*/) const {
    // An owner without a link is an ordinary case: the effect then does nothing.
    if (UnitController* linked = owner.unitLinkReference) {
        ChangeStat(*linked, {stat, blendMode, amount.disable}, amount.amount, {});
    }
}

}  // namespace gorath
