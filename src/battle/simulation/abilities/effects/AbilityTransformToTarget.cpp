/*
 * Takes the first target and hands it to the owner's player, then removes the owner, which is
 * spent whichever branch was taken. Further targets in the list are ignored.
 */
#include "battle/simulation/abilities/effects/AbilityTransformToTarget.h"

#include "base/Log.h"
#include "battle/match/players/PlayerController.h"
#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitNetworkController.h"

namespace gorath {

GORATH_REGISTER(AbilityTransformToTarget);

void AbilityTransformToTarget::ActivateServer(UnitController& owner,
                                              const UnitList& targetList) const {
    if (targetList.empty()) {
        Log::Error("No targets");
        return;
    }
    // One converter wins one unit, however many it touched in the same step.
    if (owner.isInPool) return;
    UnitNetworkController& network = *UnitNetworkController::instance();
    const UnitController& target = *targetList.front();
    if (!target.abilityController->roles().converts) {
        network.SetPlayer(target.networkID(), owner.playerID());
    } else if (owner.player->isLocalPlayer()) {
        network.RemoveUnit(target.networkID(), false);
    }
    network.RemoveUnit(owner.networkID(), false);
}

}  // namespace gorath
