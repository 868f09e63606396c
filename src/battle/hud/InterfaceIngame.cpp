#include "battle/hud/InterfaceIngame.h"

#include "battle/match/orbs/OrbNetworkManager.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/session/TimeManager.h"

namespace gorath {

void InterfaceIngame::ActivateOrb(const PlayerController& player, int handIndex, OrbType orbType,
                                  int orbID, int laneID) {
    OrbNetworkManager::instance()->ActivateOrb(player.playerID(), handIndex, orbType, orbID, laneID,
                                               TimeManager::networkTime());
}

}  // namespace gorath
