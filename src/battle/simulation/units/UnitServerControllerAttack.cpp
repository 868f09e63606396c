// The master's side of a fight: the decision to attack, then wait, wind-up, blow and recovery.

#include "battle/simulation/units/UnitServerController.h"

#include "battle/match/session/TimeManager.h"
#include "battle/simulation/projectiles/ProjectileNetworkController.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitNetworkController.h"
#include "engine/scene/Time.h"
#include "gamedata/units/UnitData.h"

namespace gorath {

// Starts an attack only if none is running, so this returns false throughout a fight's wind-up and
// recovery.
bool UnitServerController::EvaluateBattle() {
    const UnitController& unit = *unitController;
    if (unit.isPerformingAttack || unit.isDying || unit.isSheltered() ||
        unit.behaviourController->attackType == UnitAttackType::None) {
        return false;
    }
    const UnitController* target = unit.FindAttackTarget();
    // An attack begun at speed 0 would be due at no time, and hold the unit for ever.
    if (!target || unit.GetStat(DestructibleStatType::AttackSpeed) <= 0) return false;

    InvokeAbility(UnitAbility::TriggerType::OnBeginAttack, target);
    double startTime = TimeManager::networkTime();
    // Only the first attack of a fight waits for the impact delay. With a delay of 0.5 at time 20
    // it starts at 20.5; a follow-up, with the state still `Attack`, starts at 20.
    if (unit.state != UnitState::Attack) {
        InvokeAbility(UnitAbility::TriggerType::OnEnterCombat, target);
        startTime += unit.GetImpactDelay();
    }
    UnitNetworkController::instance()->StartAttack(unit.networkID(), startTime,
                                                   {target->networkID()});
    return true;
}

void UnitServerController::StartAttack() {
    // Two running attacks would both strike, so the old one ends first.
    attack.Stop();
    attack = StartTask(CoAttack());
}

// A stopped task never reaches its own last lines. Left set, `isPerformingAttack` would keep the
// unit from attacking again.
void UnitServerController::StopAttack() {
    attack.Stop();
    unitController->isPerformingAttack = false;
    unitController->isAttackEnded = false;
}

Task UnitServerController::CoAttack() {
    UnitController& unit = *unitController;
    unit.isPerformingAttack = true;
    // Forced, because in a follow-up attack the state is already `Attack` and would not be sent.
    SetStateRemote(UnitState::Attack, true);

    // A freeze or a skipped attack moves the start, and the views must then be told again.
    const double oldAttackStartTime = unit.attackStartTime;
    bool isAttackTimeDelayed = false;
    while (TimeManager::networkTime() < unit.attackStartTime) {
        isAttackTimeDelayed |= unit.attackStartTime != oldAttackStartTime;
        co_await NextFrame();
    }
    if (isAttackTimeDelayed) SetStateRemote(UnitState::Attack, true);

    // Progress runs from 0 to 1 over the attack, and the blow falls once it exceeds
    // `attackImpactDelay`. At speed 2 and frames of 0.125 s each frame adds 0.25: with an impact
    // at 0.4 the blow comes after two frames, and recovery takes two more.
    float attackT = 0;
    while (attackT <= unit.data().attackImpactDelay) {
        // Losing the last target or the state during the wind-up cancels the blow, and
        // `isAttackEnded` stays false.
        if (unit.state != UnitState::Attack || !unit.FindAttackTarget()) {
            unit.isPerformingAttack = false;
            co_return;
        }
        attackT += GetTimedSpeed();
        co_await NextFrame();
    }
    if (unit.isDying || unit.isFrozen()) {
        unit.isPerformingAttack = false;
        co_return;
    }

    // Only valid targets count towards `MaxTargets`, but each entry takes a frame. Size and limit
    // are read anew each time, as both may change between frames.
    float targetsHit = 0;
    for (std::size_t i = 0;
         i < unit.targets.size() && targetsHit < unit.GetStat(DestructibleStatType::MaxTargets);
         ++i) {
        if (unit.IsValidForAttack(unit.targets[i], false)) {
            Hit(*unit.targets[i].unitController);
            ++targetsHit;
        }
        co_await NextFrame();
    }
    // Set after the last blow, so that `EvaluateKills` judges all targets together.
    unit.isAttackEnded = true;

    while (attackT < 1) {
        attackT += GetTimedSpeed();
        co_await NextFrame();
    }
    unit.isPerformingAttack = false;
}

// A ranged blow only launches the projectile; damage and `OnDealDamage` here belong to melee.
void UnitServerController::Hit(UnitController& target) {
    const UnitController& unit = *unitController;
    const UnitBehaviourController& behaviour = *unit.behaviourController;
    if (behaviour.attackType == UnitAttackType::Range) {
        ProjectileNetworkController::instance()->InitProjectile(
            unit.networkID(), target.networkID(), behaviour.projectileType);
    } else if (behaviour.attackType == UnitAttackType::Melee) {
        // The fraction is dropped: 7.9 deals 7.
        const int damage = static_cast<int>(unit.GetStat(DestructibleStatType::Damage));
        UnitNetworkController::instance()->ChangeHealth(unit.networkID(), target.networkID(),
                                                        -damage);
        InvokeAbility(UnitAbility::TriggerType::OnDealDamage, &target);
    }
}

// Read every frame, so a change of speed takes effect in mid-attack.
float UnitServerController::GetTimedSpeed() const {
    return unitController->GetStat(DestructibleStatType::AttackSpeed) * Time::deltaTime();
}

}  // namespace gorath
