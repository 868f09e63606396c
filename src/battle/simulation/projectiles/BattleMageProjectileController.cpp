/*
 * Flies a shot in an arc from its shooter to the opposing village, timed to land at a given moment
 * on the network clock. `Init` records the target and starts the flight as a task, and the end of
 * that task triggers the impact. On the server the impact also changes the village's health
 * through the network controller; the shot then goes back to its pool.
 */
#include "battle/simulation/projectiles/BattleMageProjectileController.h"

#include <algorithm>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

constexpr float pictureScale = 0.45f;
constexpr float arcLift = 10;
constexpr float shortestFlight = 0.1f;
// Two full turns a second; the sign sets the direction.
constexpr float spinDegreesPerSecond = -720;

}  // namespace

GORATH_REGISTER(BattleMageProjectileController);
GORATH_REGISTER(BattleMageProjectileServerController);

void BattleMageProjectileController::Describe(Fields<BattleMageProjectileController>& fields) {
    fields.Base<Poolable>();
    fields.Add("spriteTransform", &BattleMageProjectileController::spriteTransform);
}

void BattleMageProjectileController::Awake() {
    serverController = GetComponent<BattleMageProjectileServerController>();
    // Links the two halves both ways, since the server half reads its target, damage and lane from
    // this one.
    if (serverController) serverController->battleMageProjectileController = this;
}

void BattleMageProjectileController::Init(UnitController& shooter, int villageDamage,
                                          double impactTime) {
    const LaneController& lane = *shooter.lane();
    spriteTransform->SetLocalScale(Vector3::one * (pictureScale * lane.GetLogicalScaleFactor()));
    sender = &shooter;
    // Target, damage and lane are noted at launch, so the impact does not need to ask the shooter
    // for them.
    targetPlayer = shooter.player->opponent();
    damage = villageDamage;
    laneID = lane.laneID;

    const Vector3 village = lane.GetVillageEntrancePosition(targetPlayer->isLocalPlayer());
    const auto timeLeft = static_cast<float>(impactTime - TimeManager::networkTime());
    // An impact at 12.5 seen at 12.0 leaves 0.5 seconds of flight. If the moment is near or
    // already past, the shot still flies for 0.1 seconds, which also keeps the duration that
    // `CoFly` divides by above 0.
    StartTask(CoFly({shooter.GetTransform().position(), village, arcLift},
                    std::max(shortestFlight, timeLeft)));
}

Task BattleMageProjectileController::CoFly(SiegeArc arc, float duration) {
    // Moves once per frame, by the share of the duration that has passed. The impact follows on
    // the first frame in which that time is used up, so it can come slightly after the planned
    // moment.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::deltaTime()) {
        transform()->SetPosition(arc.At(elapsed / duration));
        spriteTransform->Rotate({0, 0, spinDegreesPerSecond * Time::deltaTime()});
        co_await NextFrame();
    }
    OnBulletImpact();
}

void BattleMageProjectileController::OnBulletImpact() {
    // Only the server changes the health; elsewhere the shot just ends.
    if (PlayerManager::isServer()) {
        serverController->DealDamageToVillage();
    }
    ReturnToPool();
}

void BattleMageProjectileServerController::DealDamageToVillage() const {
    const BattleMageProjectileController& shot = *battleMageProjectileController;
    // Damage is sent as a negative change: 3 goes out as -3.
    PlayerNetworkController::instance()->ChangeStatValue(
        shot.targetPlayer->playerID(), Math::ToInt(-static_cast<double>(shot.damage)),
        PlayerStatType::Health, shot.laneID, true);
}

}  // namespace gorath
