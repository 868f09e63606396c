/*
 * Watches on the server whether one player holds all the towers and moves the overcharge through
 * its stages. ManualUpdate compares that player with CannonManager::overChargingPlayer and sends
 * at most one decision per update: start, cancel or fire. Firing comes back through CannonManager
 * into ActivateOvercharge, which gives up the towers and logs the damage.
 */
#include "battle/simulation/cannons/CannonServerManager.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/results/DataLogger.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/cannons/CannonNetworkController.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

/// Seconds that the dominance must last beyond the tuned overcharge time.
constexpr double overchargeGrace = 0.2;

}  // namespace

GORATH_REGISTER(CannonServerManager);

void CannonServerManager::Awake() {
    cannonManager = GetComponent<CannonManager>();
}

void CannonServerManager::ManualUpdate() {
    const PlayerController* dominating = GetDominatingPlayer();
    const double now = TimeManager::networkTime();
    CannonNetworkController& network = *CannonNetworkController::instance();
    if (!cannonManager->overChargingPlayer) {
        if (dominating) network.StartOvercharging(dominating->playerID(), now);
    } else if (!dominating) {
        network.CancelOvercharge();
    } else if (now >= cannonManager->overchargeStartTime +
                          InterfaceStaticData::gameSettings()->overchargeTime + overchargeGrace) {
        // With a start at 100 and a tuned time of 10, the first update at 110.2 or later fires.
        // Applying the call clears overChargingPlayer, so the next update looks for a fresh start.
        network.ActivateOvercharge(dominating->playerID());
    }
}

Ref<PlayerController> CannonServerManager::GetDominatingPlayer() const {
    Ref<PlayerController> owner;
    for (const CannonController* cannon : cannonManager->cannons) {
        // One tower that is neutral, under capture or held by someone else than the towers before
        // it rules dominance out. With no towers at all the result is null too.
        if (!cannon->cannonOwner || cannon->capturingUnit ||
            (owner && owner != cannon->cannonOwner)) {
            return nullptr;
        }
        owner = cannon->cannonOwner;
    }
    return owner;
}

void CannonServerManager::ActivateOvercharge(int playerID) {
    for (const CannonController* cannon : cannonManager->cannons) {
        CannonNetworkController::instance()->NeutralizeCannon(cannon->networkID());
    }
    // Taken from the id and not from the towers, which have just been neutralized.
    const Ref<PlayerController> player = PlayerManager::GetPlayer(playerID);
    const double now = TimeManager::networkTime();
    DataLogger::instance()->LogEvent(QVEventType::OverchargeFired, now, player);
    const int damage = CannonManager::GetOverchargeDamage(*player);
    for (int point = 0; point < damage; ++point) {
        DataLogger::instance()->LogEvent(QVEventType::CannonDamageDealtToVillage, now, player);
    }
}

}  // namespace gorath
