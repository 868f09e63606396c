/*
 * Turns a projectile's arrival into a health change for its target, using the state that the
 * projectile still holds at impact.
 */
#include "battle/simulation/projectiles/ProjectileServerController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/projectiles/ProjectileController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitNetworkController.h"

namespace gorath {

GORATH_REGISTER(ProjectileServerController);
GORATH_REGISTER(ProjectileServerManager);

void ProjectileServerController::DamageTarget() const {
    const ProjectileController& projectile = *projectileController;
    if (projectile.target) {
        // A shot outlives its sender: the hit still counts, with 0 in place of the sender's id and
        // the damage cached while the sender was in play.
        const std::uint8_t senderID = projectile.sender ? projectile.sender->networkID() : 0;
        UnitNetworkController::instance()->ChangeHealth(senderID, projectile.target->networkID(),
                                                        -projectile.cachedDamage);
    }
}

}  // namespace gorath
