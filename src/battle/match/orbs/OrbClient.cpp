/*
 * Carries out the owner side of a play by handing the cost and the launch to the network
 * controllers.
 */
#include "battle/match/orbs/OrbClient.h"

#include "battle/match/orbs/Orb.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/spells/SpellNetworkController.h"
#include "battle/simulation/units/UnitNetworkController.h"

namespace gorath {

void OrbClient::ActivateOrb(int laneID, double activationTime) const {
    const int playerID = orb.player->playerID();
    // The cost is worked out again at this moment and passed as a negative change, so an orb
    // costing 4 sends -4.
    PlayerNetworkController::instance()->ChangeStatValue(playerID, -orb.GetOrbCost(),
                                                         PlayerStatType::Mana, laneID, true);
    // Any type other than Spell is queued as a unit.
    if (orb.orbType() == OrbType::Spell) {
        SpellNetworkController::instance()->QueueSpell(playerID, orb.orbID(), laneID,
                                                       activationTime);
    } else {
        UnitNetworkController::instance()->QueueUnit(playerID, orb.orbID(), laneID, activationTime);
    }
}

}  // namespace gorath
