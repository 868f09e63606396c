#include "battle/simulation/abilities/Digestion.h"

#include "battle/simulation/abilities/effects/AbilityEatTarget.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/stats/DestructibleStats.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitNetworkController.h"

namespace gorath {
namespace {

UnitNetworkController& Network() {
    return *UnitNetworkController::instance();
}

/// Gives a unit back what a meal took from it.
void Restore(const UnitController& unit, UnitIntangiblenessType intangibleness,
             UnitAttackType attackType) {
    Network().SetIntangibleness(unit.networkID(), intangibleness);
    Network().SetAttackType(unit.networkID(), attackType);
    Network().SetMovementDisabled(unit.networkID(), false);
}

}  // namespace

Digestion::Digestion(const AbilityEatTarget& effect, UnitController& eater, UnitController& victim)
    : tickRate(effect.tickRate),
      amount(effect.amount),
      owner(&eater),
      ownerLife(eater),
      target(victim),
      cachedOwnerIntangibleness(eater.behaviourController->intangibleness),
      cachedTargetIntangibleness(victim.behaviourController->intangibleness),
      cachedOwnerAttackType(eater.behaviourController->attackType),
      cachedTargetAttackType(victim.behaviourController->attackType) {}

void Digestion::Begin(const AbilityEatTarget& effect, UnitController& eater,
                      UnitController& victim) {
    const auto meal = std::make_shared<Digestion>(effect, eater, victim);
    meal->Seize();
    meal->digestTask = eater.StartTask(Digest(meal));
    victim.StartTask(Guard(meal));
}

void Digestion::Seize() {
    const std::uint8_t victimID = target.IfInPlay()->networkID();
    Network().SetAttackType(owner->networkID(), UnitAttackType::None);
    Network().SetAttackType(victimID, UnitAttackType::None);
    Network().SetBattleDisabled(victimID, true);

    owner->OnRemove.Connect(this, &Digestion::OnOwnerRemoved);
    owner->OnSetPlayer.Connect(this, &Digestion::ForceStopDigesting);
    // Only a meal under way listens to the eater's lane. Before it there is nothing to give back,
    // and a reset would only burrow the eater and hand it the manners kept from an earlier meal.
    owner->OnLaneChange.Connect(this, &Digestion::OnUnitChangedLane);
}

bool Digestion::IsApproaching() const {
    const UnitController* victim = target.IfInPlay();
    return victim && owner->laneT < victim->lane()->maxDistance() - victim->laneT;
}

void Digestion::Surface() {
    const std::uint8_t victimID = target.IfInPlay()->networkID();
    Network().SetIntangibleness(owner->networkID(), UnitIntangiblenessType::CanBePassed);
    Network().SetMovementDisabled(owner->networkID(), true);
    Network().SetIsUnderground(owner->networkID(), false);
    Network().SetIntangibleness(victimID, UnitIntangiblenessType::CanBePassed);
    Network().SetMovementDisabled(victimID, true);
}

Task Digestion::Digest(std::shared_ptr<Digestion> meal) {
    while (meal->IsApproaching()) co_await NextFrame();
    if (meal->target.IfInPlay()) {
        meal->Surface();
        meal->watchTask = meal->owner->StartTask(Watch(meal));
    }
    while (!meal->hasEnded) {
        const UnitController* victim = meal->target.IfInPlay();
        // A converted victim is finished off: its hit points, not its full-health stat, say when
        // it is done, or the bites would never end.
        if (!victim || (meal->forceStopDigesting && victim->health <= 0)) {
            meal->ForceStopDigesting();
            co_return;
        }
        Network().ChangeHealth(meal->owner->networkID(), victim->networkID(), -meal->amount);
        co_await Seconds(meal->GetBiteInterval());
    }
}

// What hastens or slows the eater's attacks does the same to its bites.
float Digestion::GetBiteInterval() const {
    const auto* first = owner->conditions().GetCondition<DestructibleStatCondition>();
    if (!first || first->statType != DestructibleStatType::AttackSpeed) return tickRate;
    const float speed = owner->GetStat(DestructibleStatType::AttackSpeed);
    const float baseSpeed = owner->stats().GetStatValue(DestructibleStatType::AttackSpeed, true);
    return speed > 0 ? tickRate * baseSpeed / speed : tickRate;
}

Task Digestion::Watch(std::shared_ptr<Digestion> meal) {
    const UnitController& eater = *meal->owner;
    while (!meal->forceStopDigesting) {
        const UnitController* victim = meal->target.IfInPlay();
        if (victim && victim->GetStat(DestructibleStatType::Health) <= 0) co_return;
        meal->forceStopDigesting = meal->IsVictimConverted();
        if (!victim || victim->isSheltered() || eater.isSheltered()) {
            meal->ForceStopDigesting();
            co_return;
        }
        while (eater.isFrozen()) {
            if (meal->IsVictimConverted()) {
                meal->ForceStopDigesting();
                co_return;
            }
            co_await NextFrame();
        }
        co_await NextFrame();
    }
}

bool Digestion::IsVictimConverted() const {
    const UnitController* victim = target.IfInPlay();
    return victim && victim->playerID() == owner->playerID();
}

// It stands down once the meal is over: the victim has had its manners back by then, and giving
// them again when the eater leaves later would undo whatever has happened to it since.
Task Digestion::Guard(std::shared_ptr<Digestion> meal) {
    while (!meal->hasEnded) {
        if (!meal->ownerLife.IfInPlay()) {
            meal->ResetTarget();
            co_return;
        }
        co_await NextFrame();
    }
}

void Digestion::ForceStopDigesting() {
    // Stopping the tasks may let go of the last other reference.
    const auto self = shared_from_this();
    hasEnded = true;
    Unsubscribe();
    digestTask.Stop();
    watchTask.Stop();
    ResetOwner();
    ResetTarget();
}

// Ending the meal lets go of every event of the eater, this one among them.
void Digestion::OnUnitChangedLane() {
    ForceStopDigesting();
}

// The eater's tasks end as it returns to its pool.
void Digestion::OnOwnerRemoved() {
    ResetTarget();
    Unsubscribe();
}

void Digestion::ResetOwner() {
    Restore(*owner, cachedOwnerIntangibleness, cachedOwnerAttackType);
    Network().SetIsUnderground(owner->networkID(), true);
}

void Digestion::ResetTarget() const {
    if (const UnitController* victim = target.IfInPlay()) {
        Restore(*victim, cachedTargetIntangibleness, cachedTargetAttackType);
        Network().SetBattleDisabled(victim->networkID(), false);
    }
}

void Digestion::Unsubscribe() {
    owner->OnRemove.DisconnectAll(this);
    owner->OnSetPlayer.DisconnectAll(this);
    owner->OnLaneChange.DisconnectAll(this);
}

}  // namespace gorath
