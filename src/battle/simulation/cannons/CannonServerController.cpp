/*
 * Decides on the server what becomes of one tower: how a capture ends, when the tower fires and
 * what a shot costs the village. ManualUpdate settles the capture first and then the shot, reading
 * the state held in CannonController. Outcomes go out through CannonNetworkController and are
 * applied here before the send returns, so later steps of the same update see them.
 * DealDamageToVillage is separate and takes the shooter's id, as the owner may have changed since
 * the shot.
 */
#include "battle/simulation/cannons/CannonServerController.h"

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/results/DataLogger.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/cannons/CannonNetworkController.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {
namespace {

constexpr double shotFlightTime = 0.1;

}  // namespace

GORATH_REGISTER(CannonServerController);

void CannonServerController::Awake() {
    cannonController = GetComponent<CannonController>();
}

void CannonServerController::ManualUpdate() {
    EvaluateCapture();
    CannonController& cannon = *cannonController;
    // Tested after EvaluateCapture, which may just have cleared the owner; a tower without one
    // must not reach Attack, where cannonOwner is dereferenced.
    if (!cannon.cannonOwner) return;
    const double now = TimeManager::networkTime();
    if (cannon.capturingUnit || CannonManager::instance()->overChargingPlayer) {
        // Moving the last attack time along restarts the wait, so the tower does not fire the
        // moment the capture or overcharge ends. If that happens at 20 with an interval of 4, the
        // next shot comes at about 24.
        cannon.lastAttackTime = now;
    }
    if (now >= cannon.lastAttackTime + cannon.GetAttackInterval()) Attack();
}

void CannonServerController::EvaluateCapture() {
    const CannonController& cannon = *cannonController;
    const UnitController* unit = cannon.capturingUnit;
    if (!unit) return;
    CannonNetworkController& network = *CannonNetworkController::instance();
    // An aborted capture puts the tower back as it was: the owner is set again, or the tower is
    // made neutral if it had none.
    if (!IsStillCapturing(*unit)) {
        if (cannon.cannonOwner) {
            network.SetOwner(cannon.networkID(), cannon.playerID(), false);
        } else {
            network.NeutralizeCannon(cannon.networkID());
        }
    } else if (TimeManager::networkTime() >
               cannon.beginCaptureTime + cannon.GetCaptureTime(*unit->player)) {
        // Completing a capture of an owned tower only takes the owner away. The unit's player gets
        // the tower in an evaluation that finds it without an owner.
        if (cannon.cannonOwner) {
            network.ClearCannonOwner(cannon.networkID());
        } else {
            network.SetOwner(cannon.networkID(), unit->playerID(), false);
        }
    }
}

bool CannonServerController::IsStillCapturing(const UnitController& unit) const {
    return unit.state == UnitState::Capturing && unit.isActive() &&
           unit.laneID() == cannonController->laneID() && !unit.isFrozen();
}

void CannonServerController::Attack() {
    const CannonController& cannon = *cannonController;
    const double now = TimeManager::networkTime();
    CannonNetworkController::instance()->AttackVillage(
        cannon.networkID(), cannon.cannonOwner->opponent()->playerID(), now, now + shotFlightTime);
}

void CannonServerController::DealDamageToVillage(int ownerID) {
    const CannonController& cannon = *cannonController;
    const Ref<PlayerController> shooter = PlayerManager::GetPlayer(ownerID);
    // The events go to the tower's owner at impact, as the rule has it, except when the tower has
    // turned neutral while the shot was in the air: the shot still lowers the village for the
    // shooter, and events recorded for nobody would leave the report's cannon damage short of the
    // damage dealt.
    const Ref<PlayerController> credited = cannon.cannonOwner ? cannon.cannonOwner : shooter;
    const int damage = Math::ToInt(cannon.GetDamage());
    // One event is logged for each point, so a damage of 2 gives two events; zero gives none.
    for (int point = 0; point < damage; ++point) {
        DataLogger::instance()->LogEvent(QVEventType::CannonDamageDealtToVillage,
                                         TimeManager::networkTime(), credited);
    }
    PlayerNetworkController::instance()->ChangeStatValue(
        shooter->opponent()->playerID(), -damage, PlayerStatType::Health, cannon.laneID(), true);
}

}  // namespace gorath
