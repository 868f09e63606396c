/*
 * Asks UnitNetworkController to move the owner to targetLaneT at travelSpeed, after checking the
 * roles of the targets. The destination is absolute and does not depend on where the owner stands
 * now.
 */
#include "battle/simulation/abilities/effects/AbilityChangePosition.h"

#include <algorithm>

#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitNetworkController.h"

namespace gorath {

GORATH_REGISTER(AbilityChangePosition);

void AbilityChangePosition::Describe(Fields<AbilityChangePosition>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("targetLaneT", &AbilityChangePosition::targetLaneT);
    fields.Add("travelSpeed", &AbilityChangePosition::travelSpeed);
}

void AbilityChangePosition::ActivateServer(UnitController& owner,
                                           const UnitList& targetList) const {
    const auto eats = [](const UnitController* unit) {
        return unit->abilityController->roles().eats;
    };
    // This also holds for an empty list, so an owner without targets moves. A single eater among
    // several targets is enough to stop it.
    if (std::ranges::none_of(targetList, eats)) {
        UnitNetworkController::instance()->MoveUnit(owner.networkID(), targetLaneT, travelSpeed);
    }
}

}  // namespace gorath
