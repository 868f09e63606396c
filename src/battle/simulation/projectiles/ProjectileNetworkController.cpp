/*
 * Carries projectile launches between peers as remote calls. The public methods only send; the
 * launch itself happens in the Remote handlers, which turn network ids back into units and hand
 * them to the ProjectileManager. Awake ties each call to its handler, so it has to run before a
 * call can be answered.
 */
#include "battle/simulation/projectiles/ProjectileNetworkController.h"

#include "base/reflect/Fields.h"
#include "battle/match/calls/CallChecks.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/simulation/projectiles/ProjectileManager.h"
#include "battle/simulation/units/UnitManager.h"

namespace gorath {

GORATH_REGISTER(ProjectileNetworkController);

void ProjectileNetworkController::Awake() {
    using Self = ProjectileNetworkController;
    Handle(calls::InitProjectile, &Self::RemoteInitProjectile);
    Handle(calls::InitBattleMageProjectile, &Self::RemoteInitBattleMageProjectile);
}

void ProjectileNetworkController::InitProjectile(std::uint8_t senderNetworkID,
                                                 std::uint8_t targetNetworkID,
                                                 ProjectileType projectile) {
    // Units travel as ids because a reference means nothing on another peer; the kind arrives as a
    // plain byte.
    Send(calls::InitProjectile, senderNetworkID, targetNetworkID, projectile);
}

void ProjectileNetworkController::RemoteInitProjectile(std::uint8_t senderNetworkID,
                                                       std::uint8_t targetNetworkID,
                                                       std::uint8_t projectileID) {
    UnitController* sender = UnitManager::instance()->GetUnit(senderNetworkID);
    UnitController* target = UnitManager::instance()->GetUnit(targetNetworkID);
    // Both units are needed, as the projectile reads the position of each when it starts. If
    // either has left play by the time the call arrives, the launch is dropped.
    if (sender && target) {
        // The byte came over the network, so it is checked against the enum before it is used as a
        // kind.
        ProjectileManager::instance()->InitProjectile(*sender, *target,
                                                      RequireEnum<ProjectileType>(projectileID));
    }
}

void ProjectileNetworkController::InitBattleMageProjectile(std::uint8_t senderNetworkID, int damage,
                                                           double impactTime) {
    Send(calls::InitBattleMageProjectile, senderNetworkID, damage, impactTime);
}

void ProjectileNetworkController::RemoteInitBattleMageProjectile(std::uint8_t senderNetworkID,
                                                                 int damage, double impactTime) {
    if (UnitController* sender = UnitManager::instance()->GetUnit(senderNetworkID)) {
        // The impact time is passed on unchanged as a point on the clock, not as a remaining
        // duration.
        ProjectileManager::instance()->InitBattleMageProjectile(*sender, damage, impactTime);
    }
}

}  // namespace gorath
