// The part of a unit's attack that every peer plays. The damage is UnitServerController's.

#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitLooks.h"

#include <cstdlib>

#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitManager.h"
#include "battle/simulation/units/UnitServerController.h"
#include "foundation/sound/UnitAudioManager.h"
#include "gamedata/units/UnitData.h"

namespace gorath {
namespace {

/// A swing is heard before it lands, at this share of the wind-up.
constexpr float swingSoundAt = 0.75f;

/// How many attacks' time a skipped attack costs.
constexpr float skippedCycles = 1.5f;

}  // namespace

bool UnitController::IsValidForAttack(const UnitTarget& target, bool ignoreDying) const {
    const UnitController& other = *target.unitController;
    // `ignoreDying` lifts only the test for dying. Friends, pooled units and units on either
    // island are refused whatever it says.
    if (other.ownerPlayerID == ownerPlayerID || (other.isDying && !ignoreDying) || other.isInPool ||
        other.isSheltered()) {
        return false;
    }
    const UnitBehaviourController& behaviour = *other.behaviourController;
    if (behaviour.battleDisabled || behaviour.isUnderground ||
        !IsInReach(other, target.colliderType)) {
        return false;
    }
    // Touching a converter costs an ordinary unit its side, so it is fought only from a distance.
    if (HasEffect(other, *transformToTargetAbilityType) &&
        !HasEffect(*this, *transformToTargetAbilityType)) {
        // A melee unit therefore leaves a converter in contact alone until it is frozen, then may
        // strike it. Converters facing each other skip this rule.
        return other.isFrozen() || behaviourController->attackType == UnitAttackType::Range;
    }
    return true;
}

bool UnitController::IsInReach(const UnitController& other,
                               DestructibleColliderType contact) const {
    const int lanesApart = std::abs(other.currentLaneID - currentLaneID);
    // Enemies count from opposite ends, so the other's position is mirrored first. On a lane of 20
    // with the other at 7, a unit at 12 has not passed it (12 < 13); with the other at 8 it has
    // (12 >= 12).
    const bool hasPassed = laneT >= laneLength() - other.laneT;
    if (lanesApart == 0 && contact == DestructibleColliderType::Body && !hasPassed) return true;
    // Ranged units also reach the neighbouring lanes, on either kind of contact, and enemies they
    // have already passed.
    return lanesApart < 2 && behaviourController->attackType == UnitAttackType::Range;
}

UnitController* UnitController::FindAttackTarget() const {
    for (const UnitTarget& target : targets) {
        if (IsValidForAttack(target, false)) return target.unitController;
    }
    return nullptr;
}

// At an attack speed of 2 and an `attackImpactDelay` of 0.5 the blow falls after 1 / 2 * 0.5 =
// 0.25 s. The stat must not be zero, as it is the divisor.
float UnitController::GetImpactDelay() const {
    return 1 / GetStat(DestructibleStatType::AttackSpeed) * data().attackImpactDelay;
}

void UnitController::StartAttack(double startTime, const UnitIDList& targetUnitIDs) {
    const UnitAttackType attackType = behaviourController->attackType;
    if (attackType == UnitAttackType::None) return;
    const float impactDelay = GetImpactDelay();
    // Takes off the time already gone since the start: with a delay of 0.25, a start at 10.0 and
    // the clock at 10.1, 0.15 s remain.
    const auto untilBlow = static_cast<float>(impactDelay + startTime - TimeManager::networkTime());
    if (attackType == UnitAttackType::Range) {
        UnitAudioManager::PlayAttack(id, untilBlow);
    } else {
        UnitAudioManager::PlayAttack(id, impactDelay * swingSoundAt);
        // The handle is kept so that SkipAttack can stop the blow. Ranged attacks start no such
        // task.
        delayedImpact = StartTask(CoDelayedImpact(untilBlow));
    }

    attackStartTime = startTime;
    currentTargets = UnitManager::instance()->GetUnits(targetUnitIDs);
    // Comes last, so that the server's part finds this attack's start time and targets in place.
    if (PlayerManager::isServer()) serverController->StartAttack();
}

Task UnitController::CoDelayedImpact(float delay) {
    co_await Seconds(delay);
    DelayedImpact();
}

// The target is looked up anew when the blow falls, not taken from `currentTargets`. If nothing
// can be attacked by then, no impact is shown.
void UnitController::DelayedImpact() {
    if (UnitController* target = FindAttackTarget()) target->VisualImpact();
}

void UnitController::VisualImpact() {
    UnitLooks::current().ImpactFlash(*this);
    UnitAudioManager::PlayImpact(id, 0);
}

// Puts the start in the future: at an attack speed of 2 it lies 1.5 / 2 = 0.75 s ahead.
void UnitController::SkipAttack() {
    attackStartTime =
        TimeManager::networkTime() + skippedCycles / GetStat(DestructibleStatType::AttackSpeed);
    delayedImpact.Stop();
}

}  // namespace gorath
