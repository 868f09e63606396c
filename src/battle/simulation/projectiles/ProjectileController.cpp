#include "battle/simulation/projectiles/ProjectileController.h"

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/simulation/projectiles/ProjectileLooks.h"
#include "battle/simulation/projectiles/ProjectileServerController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

constexpr float flightSpeed = 20;
constexpr Vector3 lookLift{0, 0.5f, 0};

// Squared distances to the target: near enough to hit, and too far to follow.
constexpr float hitDistanceSquared = 0.05f;
constexpr float lostDistanceSquared = 180;

}  // namespace

GORATH_REGISTER(ProjectileController);
GORATH_REGISTER(ArrowProjectile);
GORATH_REGISTER(GreenFireballProjectile);

void ProjectileController::Describe(Fields<ProjectileController>& fields) {
    fields.Base<Poolable>();
    fields.Add("offSet", &ProjectileController::offSet);
}

void ProjectileController::Awake() {
    serverController = GetComponent<ProjectileServerController>();
    if (serverController) serverController->projectileController = this;
    modelController = GetComponentInChildren<ProjectileLooks>();
}

void ProjectileController::Init(UnitController& shooter, UnitController& victim) {
    sender = &shooter;
    target = &victim;
    senderActivationCount = shooter.activationCount;
    targetActivationCount = victim.activationCount;
    // Taken at once, since the pooled projectile would otherwise still carry the damage of its
    // last flight should the sender fall before the first step.
    cachedDamage = Math::ToInt(shooter.GetStat(DestructibleStatType::Damage));

    transform()->SetPosition(GetAimPoint(shooter));
    targetPosition = GetAimPoint(victim);
    modelController->Init(*this);
    lookPosition = targetPosition + lookLift;
    transform()->LookAt(lookPosition);
}

Vector3 ProjectileController::GetAimPoint(const UnitController& unit) const {
    return unit.GetTransform().position() + offSet;
}

bool ProjectileController::ManualUpdate() {
    const Vector3 position = Vector3::MoveTowards(transform()->position(), targetPosition,
                                                  flightSpeed * Time::deltaTime());
    transform()->SetPosition(position);
    ForgetLostUnits();

    // Without a target it ends where it is.
    float distanceSquared = 0;
    if (target) {
        targetPosition = GetAimPoint(*target);
        distanceSquared = (targetPosition - position).sqrMagnitude();
    }
    if (distanceSquared > lostDistanceSquared) {
        ReturnToPool();
        return true;
    }
    if (sender) cachedDamage = Math::ToInt(sender->GetStat(DestructibleStatType::Damage));
    if (distanceSquared >= hitDistanceSquared) return false;
    Impact();
    return true;
}

// A unit that went back to its pool may already have come out again as another unit, whose
// object the reference still finds active: the count of its activations tells the two apart, so
// that a shot never hurts, or is credited to, a unit that was not in play when it was fired.
void ProjectileController::ForgetLostUnits() {
    if (sender && (!sender->isActive() || sender->activationCount != senderActivationCount)) {
        sender = nullptr;
    }
    if (target && (!target->isActive() || target->activationCount != targetActivationCount)) {
        target = nullptr;
    }
}

void ProjectileController::Impact() {
    if (target) target->VisualImpact();
    if (PlayerManager::isServer()) serverController->DamageTarget();
    modelController->OnImpact();
    ReturnToPool();
}

}  // namespace gorath
