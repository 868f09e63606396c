/*
 * Damages the units that UnitManager finds within a radius of the owner, sending one health change
 * for each through UnitNetworkController. The search is centred on the owner's transform or, once
 * it is pooled, on its lane position. The targets passed in are ignored, so contact with the owner
 * is not required.
 */
#include "battle/simulation/abilities/effects/AbilityDamageRange.h"

#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "battle/simulation/units/UnitNetworkController.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(AbilityDamageRange);

void AbilityDamageRange::Describe(Fields<AbilityDamageRange>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("playerTarget", &AbilityDamageRange::playerTarget);
    fields.Add("damage", &AbilityDamageRange::damage);
    fields.Add("range", &AbilityDamageRange::range);
}

void AbilityDamageRange::ActivateServer(UnitController& owner,
                                        const UnitList& /*targetList*/) const {
    // A unit that goes off as it dies has been parked in its pool by now.
    const Vector3 origin =
        owner.isInPool ? owner.GetLanePosition() : owner.GetTransform().position();
    // The configured range grows and shrinks with the lane: a range of 2 at a scale factor of 1.5
    // reaches 3.
    const float radius = range * owner.lane()->GetLogicalScaleFactor();
    for (const UnitController* unit :
         UnitManager::instance()->GetUnitsInRange(origin, radius, owner.playerID(), playerTarget)) {
        // Health changes are signed, so a damage of 5 is sent as -5.
        UnitNetworkController::instance()->ChangeHealth(owner.networkID(), unit->networkID(),
                                                        -damage);
    }
}

}  // namespace gorath
