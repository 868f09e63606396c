/*
 * Flies a pooled cannon ball along a SiegeArc and settles its landing. Init fills in the shot's
 * state and starts CoFly, which moves the ball a step per frame and then calls OnBulletImpact.
 * Every peer runs the flight and the camera and Gorath reactions, while the village's health is
 * changed only on the server, through the component that Awake links to the ball.
 */
#include "battle/simulation/projectiles/CannonBulletController.h"

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/BattleLooks.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

constexpr float overchargedScale = 4;
// Lifts the curve's control point, not the ball itself: between ends at equal height the middle of
// the arc is 0.25 * 1 + 0.5 * 15 + 0.25 * 2 = 8.25 above them.
constexpr float arcLift = 15;
constexpr float shakeAmount = 0.2f;
constexpr float shakeTime = 0.5f;

}  // namespace

GORATH_REGISTER(CannonBulletController);
GORATH_REGISTER(CannonBulletServerController);

void CannonBulletController::Describe(Fields<CannonBulletController>& fields) {
    fields.Base<Poolable>();
    fields.Add("matPlayerOne", &CannonBulletController::matPlayerOne);
    fields.Add("matPlayerTwo", &CannonBulletController::matPlayerTwo);
    fields.Add("easeCurve", &CannonBulletController::easeCurve);
}

void CannonBulletController::Awake() {
    serverController = GetComponent<CannonBulletServerController>();
    // DealDamageToVillage reads the shot through this link, so it has to be set before the first
    // impact.
    if (serverController) serverController->cannonBulletController = this;
}

void CannonBulletController::Init(CannonController& cannon, int playerID, Vector3 startPosition,
                                  Vector3 endPosition, double impactTime, bool overcharged) {
    const PlayerController& shooter = *PlayerManager::GetPlayer(playerID);
    cannonSender = &cannon;
    isOvercharged = overcharged;
    targetPlayer = shooter.opponent();

    // Set for ordinary balls too, since a pooled ball may still have the scale of an overcharged
    // flight.
    transform()->SetLocalScale(Vector3::one * (overcharged ? overchargedScale : 1));
    if (const Ref<Renderer> renderer = GetComponentInChildren<Renderer>()) {
        renderer->SetSharedMaterial(shooter.isLocalPlayer() ? matPlayerOne : matPlayerTwo);
    }
    transform()->SetPosition(startPosition);
    // The landing time is absolute, so a peer that starts late gets a shorter flight: an impact at
    // 102.0 seen from 101.5 leaves 0.5 seconds. The subtraction is done in double, before the
    // narrowing.
    StartTask(CoFly({startPosition, endPosition, arcLift},
                    static_cast<float>(impactTime - TimeManager::networkTime())));
}

Task CannonBulletController::CoFly(SiegeArc arc, float duration) {
    // With a duration of zero or less the loop is skipped, so nothing is divided by zero and the
    // impact follows directly.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::deltaTime()) {
        transform()->SetPosition(arc.At(easeCurve.Evaluate(elapsed / duration)));
        co_await NextFrame();
    }
    OnBulletImpact();
}

void CannonBulletController::OnBulletImpact() {
    if (PlayerManager::isServer()) {
        serverController->DealDamageToVillage();
    }
    if (isOvercharged) {
        BattleLooks::ShakeCamera(shakeAmount, shakeTime);
        BattleLooks::AnimateGorath(*targetPlayer, GorathState::ReactionNegative);
        BattleLooks::AnimateGorath(*targetPlayer->opponent(), GorathState::ReactionPositive);
    }
    // Comes last, because the steps above still read this shot's fields.
    ReturnToPool();
}

void CannonBulletServerController::DealDamageToVillage() const {
    const CannonBulletController& bullet = *cannonBulletController;
    // An overcharged ball takes its damage from the shooter, who is the target's opponent; an
    // ordinary one asks its cannon on landing, not at launch.
    const int damage = bullet.isOvercharged
                           ? CannonManager::GetOverchargeDamage(*bullet.targetPlayer->opponent())
                           : Math::ToInt(bullet.cannonSender->GetDamage());
    PlayerNetworkController::instance()->ChangeStatValue(bullet.targetPlayer->playerID(), -damage,
                                                         PlayerStatType::Health,
                                                         bullet.cannonSender->laneID(), true);
}

}  // namespace gorath
