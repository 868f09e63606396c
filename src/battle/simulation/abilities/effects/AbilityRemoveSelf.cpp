/*
 * Asks UnitNetworkController to remove the owner, in ActivateServer alone; with no settings to
 * load, the effect has no Describe of its own.
 */
#include "battle/simulation/abilities/effects/AbilityRemoveSelf.h"

#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitNetworkController.h"

namespace gorath {

GORATH_REGISTER(AbilityRemoveSelf);

void AbilityRemoveSelf::ActivateServer(UnitController& owner,
                                       const UnitList& /*targetList*/) const {
    UnitNetworkController::instance()->RemoveUnit(owner.networkID(), false);
}

}  // namespace gorath
