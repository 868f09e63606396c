/*
 * Draws up to quantity units from the active ones that match the filters and sends a health change
 * for each through UnitNetworkController. The draws happen in ActivateServer alone, so what is
 * sent names units already chosen.
 */
#include "battle/simulation/abilities/effects/AbilityRandomTargetDamage.h"

#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitNetworkController.h"
#include "engine/scene/Random.h"

namespace gorath {

GORATH_REGISTER(AbilityRandomTargetDamage);

void AbilityRandomTargetDamage::Describe(Fields<AbilityRandomTargetDamage>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("playerTarget", &AbilityRandomTargetDamage::playerTarget);
    fields.Add("laneTarget", &AbilityRandomTargetDamage::laneTarget);
    fields.Add("quantity", &AbilityRandomTargetDamage::quantity);
    fields.Add("damage", &AbilityRandomTargetDamage::damage);
}

void AbilityRandomTargetDamage::ActivateServer(UnitController& owner,
                                               const UnitList& /*targetList*/) const {
    UnitList candidates = GetActiveUnits(owner, playerTarget, laneTarget);
    // Runs out early when there are too few units: a quantity of 5 with 3 candidates gives 3 hits.
    // The check for an empty list also keeps the draw from being made over nothing.
    for (int hits = 0; hits < quantity && !candidates.empty(); ++hits) {
        const auto chosen =
            candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        UnitNetworkController::instance()->ChangeHealth(owner.networkID(), (*chosen)->networkID(),
                                                        -damage);
        // Has to come after the send, because erasing invalidates the iterator. It also shrinks
        // the range of the next draw.
        candidates.erase(chosen);
    }
}

}  // namespace gorath
