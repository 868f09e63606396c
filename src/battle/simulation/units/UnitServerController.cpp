/*
 * Decides, for one unit, what happens in each step and sends each decision through the network
 * controllers. `ManualUpdate` first removes a unit whose time is up, then lets fighting go before
 * capturing and capturing before walking. `LateManualUpdate` follows with burrowing, health, kills
 * and arrival, judged from the health and position the step has left behind. Events from
 * colliders, damage, deaths and taps come in between and end in `InvokeAbility`, which queues the
 * matching abilities. The shared state lives in the `UnitController`; the attack itself runs as a
 * task that reports back through `isPerformingAttack` and `isAttackEnded`.
 */
#include "battle/simulation/units/UnitServerController.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/results/DataLogger.h"
#include "battle/match/results/DataPoint.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/abilities/effects/AbilityResurrection.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/cannons/CannonNetworkController.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleImmobilizeCondition.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitNetworkController.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"

namespace gorath {
namespace {

using Trigger = UnitAbility::TriggerType;

/// Seconds for which a unit without health stays in play, and can still be healed.
constexpr double dyingDuration = 0.31;

}  // namespace

GORATH_REGISTER(UnitServerController);

void UnitServerController::Awake() {
    unitController = GetComponent<UnitController>();
}

void UnitServerController::Init() {
    InvokeAbility(Trigger::OnSpawn);
}

void UnitServerController::ManualUpdate() {
    const UnitController& unit = *unitController;
    // Comes first because it may remove the unit; the pool test below then ends the step.
    EvaluateDying();
    // An arrived unit only waits for its removal: set walking, it would arrive again.
    if (unit.isInPool || unit.state == UnitState::EnteringVillage || unit.isFrozen()) return;
    // The order is the priority: a step that starts an attack neither captures nor walks. While an
    // attack is already running `EvaluateBattle` returns false, so the two others must check for
    // it themselves.
    if (!EvaluateBattle() && !EvaluateTowerCapturing()) EvaluateMove();
}

void UnitServerController::EvaluateDying() {
    const UnitController& unit = *unitController;
    // `removalTime` serves both ways out, death and arrival at the village, and `isDying` tells
    // them apart below.
    if (unit.isInPool || TimeManager::networkTime() < unit.removalTime) return;
    // Must precede the removal, since a call for a unit that is no longer in play does nothing.
    if (unit.isDying) InvokeAbility(Trigger::OnDeath);
    UnitNetworkController::instance()->RemoveUnit(unit.networkID(), unit.isDying);
}

// A unit at a tower either goes on capturing, begins to capture, or passes by. Passing by returns
// false, so that the same step can still move the unit.
bool UnitServerController::EvaluateTowerCapturing() {
    const UnitController& unit = *unitController;
    if (!unit.isActive() || unit.isDying || unit.state == UnitState::Attack) return false;
    const CannonController* tower = GetReachedTower();
    // Returns true even when `ContinueCapture` has just ended the capture; the unit walks on in
    // the next step at the earliest.
    if (unit.state == UnitState::Capturing) {
        ContinueCapture(tower);
        return true;
    }
    if (tower && !unit.hasPassedCapturePoint) InvokeAbility(Trigger::OnEnterTowerZone);
    // No tower to take, or one that is owned or already being captured. A null tower may also mean
    // that the point is not reached yet, hence the test of `laneT`: with the point at 10, a unit
    // at 9.5 just walks on, and one at 10 has passed.
    if (!tower || tower->cannonOwner == unit.player || tower->capturingUnit) {
        if (unit.laneT >= unit.capturePointT()) PassCapturePoint();
        return false;
    }
    // Both calls are needed: in the next step `ContinueCapture` gives up unless the tower names
    // this unit as its capturer.
    CannonNetworkController::instance()->StartCapturing(tower->networkID(), unit.networkID(),
                                                        TimeManager::networkTime());
    SetStateRemote(UnitState::Capturing, false);
    return true;
}

// Null before the capture point, and after passing it unless the unit is fortified. A fortified
// unit can thus still take a tower that it has passed.
CannonController* UnitServerController::GetReachedTower() const {
    const UnitController& unit = *unitController;
    const bool mayCapture = !unit.hasPassedCapturePoint || unit.behaviourController->isFortified;
    if (!mayCapture || unit.laneT < unit.capturePointT()) return nullptr;
    return CannonManager::instance()->GetCannon(unit.laneID());
}

// The capture goes on while the tower is not ours and still names this unit. Otherwise the state
// must be reset here, because `EvaluateMove` does not turn a capturing unit idle. Only a tower
// that became ours counts as passed; after a lost capture the next step judges the tower anew.
void UnitServerController::ContinueCapture(const CannonController* tower) {
    const bool isOurs = tower && tower->cannonOwner == unitController->player;
    if (tower && !isOurs && tower->capturingUnit == unitController) return;
    SetStateRemote(UnitState::None, false);
    if (isOurs) PassCapturePoint();
}

// The flag makes `OnLeaveTowerZone` fire once per passage. It is written directly to this peer's
// unit, with no remote call.
void UnitServerController::PassCapturePoint() {
    if (!unitController->hasPassedCapturePoint) {
        unitController->hasPassedCapturePoint = true;
        InvokeAbility(Trigger::OnLeaveTowerZone);
    }
}

// A unit that can walk does so unless it is immobilized. One that cannot turns idle, except during
// an attack, a capture or a special animation, whose state must stand until it is over.
void UnitServerController::EvaluateMove() {
    const UnitController& unit = *unitController;
    if (unit.CanMove() && !unit.conditions().GetCondition<DestructibleImmobilizeCondition>()) {
        SetStateRemote(UnitState::Move, false);
    } else if (!unit.isPerformingAttack && unit.state != UnitState::Capturing &&
               TimeManager::networkTime() >= unit.specialAnimationEndTime) {
        SetStateRemote(UnitState::Idle, false);
    }
}

void UnitServerController::SetStateRemote(UnitState unitState, bool forceChange) {
    const UnitController& unit = *unitController;
    if (forceChange || unitState != unit.state) {
        UnitNetworkController::instance()->ChangeState(unit.networkID(), unitState, unit.laneT);
    }
}

void UnitServerController::LateManualUpdate() {
    EvaluateBurrowing();
    EvaluateHealth();
    EvaluateKills();
    EvaluateArrival();
    // Cleared last, so that `EvaluateKills` sees a finished attack in one step only and counts its
    // kills once.
    unitController->isAttackEnded = false;
}

// Units whose role is `eats` come up to capture and go back down afterwards, once their movement
// is no longer disabled. Testing `isUnderground` in both branches keeps a call from being
// repeated.
void UnitServerController::EvaluateBurrowing() {
    const UnitController& unit = *unitController;
    if (!unit.abilityController->roles().eats) return;
    const UnitBehaviourController& behaviour = *unit.behaviourController;
    if (behaviour.isUnderground && unit.state == UnitState::Capturing) {
        UnitNetworkController::instance()->SetIsUnderground(unit.networkID(), false);
    } else if (unit.previousState == UnitState::Capturing && !behaviour.isUnderground &&
               !behaviour.movementDisabled) {
        UnitNetworkController::instance()->SetIsUnderground(unit.networkID(), true);
    }
}

// Acts only when health and `isDying` disagree, so each change is sent once. A unit that falls to
// 0 health at time 100 is due for removal at 100.31; healed at 100.2, it is no longer dying and
// its removal is called off.
void UnitServerController::EvaluateHealth() {
    const UnitController& unit = *unitController;
    const bool hasHealth = unit.health > 0;
    if (!hasHealth && !unit.isDying) {
        StartDying();
    } else if (hasHealth && unit.isDying) {
        UnitNetworkController::instance()->SetDying(unit.networkID(), false, UnitController::never);
    }
}

void UnitServerController::StartDying() {
    const UnitController& unit = *unitController;
    UnitNetworkController& network = *UnitNetworkController::instance();
    const UnitAbilityController& abilities = *unit.abilityController;
    int index = -1;
    // `index` receives the ability's place in the list. With `numberOfResurrections` 1, the first
    // death finds 0 uses and resurrects; the next finds 1, and the unit dies for good.
    const auto* resurrection = abilities.GetAbilityEffect<AbilityResurrection>(index);
    // A resurrection that would be refused must not be waited for: the unit would never leave.
    if (resurrection && abilities.GetTimesUsed(index) < resurrection->numberOfResurrections &&
        abilities.CanTrigger(index) && !unit.isSheltered()) {
        // No removal time is set, so that `EvaluateDying` leaves the unit in play until the
        // ability has worked.
        network.SetDying(unit.networkID(), true, UnitController::never);
        network.QueueAbility(unit.networkID(), index, {});
    } else {
        network.SetDying(unit.networkID(), true, TimeManager::networkTime() + dyingDuration);
    }
}

// Credit goes by the target's health, not by who struck last: two units that end their attacks in
// the same step can both count the same victim. A unit that has itself run out of health counts
// none.
void UnitServerController::EvaluateKills() {
    const UnitController& unit = *unitController;
    if (!unit.isAttackEnded || unit.health <= 0) return;
    for (std::size_t i = 0; i < unit.targets.size(); ++i) {
        // Copied, and reached by index, because a queued ability is applied before the call
        // returns and may change the list.
        const UnitTarget target = unit.targets[i];
        if (target.unitController->health <= 0 && unit.IsValidForAttack(target, true)) {
            InvokeAbility(Trigger::OnKill, target.unitController);
            InGameEvents::LocalUnitBattleWon(unit.id);
        }
    }
}

// The state test lets a unit arrive only once. The village is not hurt here but after a delay, by
// a task of its own.
void UnitServerController::EvaluateArrival() {
    UnitController& unit = *unitController;
    if (unit.state == UnitState::EnteringVillage || unit.laneT < unit.lane()->maxDistance()) return;
    UnitNetworkController::instance()->ReachVillage(unit.networkID());
    StartTask(CoDamageEnemyVillage(UnitLife(unit),
                                   InterfaceStaticData::gameSettings()->unitVictoryRemovalTime));
}

UnitServerController::Raid UnitServerController::GetRaid() const {
    const UnitController& unit = *unitController;
    return {unit.player, unit.id, unit.laneID(), unit.GetVillageDamage()};
}

Task UnitServerController::CoDamageEnemyVillage(UnitLife life, float delay) {
    // The unit is removed at about the moment the wait ends, and its object may be reused at once.
    const Raid onArrival = GetRaid();
    co_await Seconds(delay);
    // A unit still in play is asked again, so a change during the wait counts: damage 2 on arrival
    // and 3 now deals 3. If it has left, the 2 noted on arrival is dealt.
    DamageEnemyVillage(life.IfInPlay() ? GetRaid() : onArrival);
}

// Damage 3 logs three events, one per point, but changes the opponent's health in a single call by
// -3.
void UnitServerController::DamageEnemyVillage(const Raid& raid) {
    for (int point = 0; point < raid.damage; ++point) {
        DataLogger::instance()->LogUnitEvent({raid.unitID, TimeManager::networkTime(),
                                              QVEventType::UnitDamageDealtToVillage, raid.raider});
    }
    PlayerNetworkController::instance()->ChangeStatValue(raid.raider->opponent()->playerID(),
                                                         -raid.damage, PlayerStatType::Health,
                                                         raid.laneID, true);
}

// Each matching ability is queued separately by its index. Without a target the list sent is
// empty, and `ignoreSelf` has no effect.
void UnitServerController::InvokeAbility(UnitAbility::TriggerType trigger,
                                         const UnitController* target) {
    const UnitController& unit = *unitController;
    const UnitAbilityController& abilities = *unit.abilityController;
    if (!abilities.HasTrigger(trigger)) return;
    for (int i = 0; i < abilities.abilityCount(); ++i) {
        const UnitAbility& ability = abilities.GetAbility(i);
        if (ability.trigger != trigger || !abilities.CanTrigger(i) ||
            (ability.ignoreSelf && target == &unit)) {
            continue;
        }
        UnitNetworkController::instance()->QueueAbility(
            unit.networkID(), i, target ? UnitIDList{target->networkID()} : UnitIDList{});
    }
}

void UnitServerController::OnCollderEvent(IDestructibleController& destructibleController,
                                          DestructibleColliderType colliderType,
                                          DestructibleColliderEventType eventType) {
    const UnitController& unit = *unitController;
    const auto* other = dynamic_cast<const UnitController*>(&destructibleController);
    // Only other units become targets; any other destructible is passed over.
    if (!other || other == &unit) return;
    const bool entered = eventType == DestructibleColliderEventType::Enter;
    UnitNetworkController::instance()->AddOrRemoveTargetUnit(unit.networkID(), other->networkID(),
                                                             colliderType, entered);

    // The target change above is sent even for a frozen unit. Only the abilities are withheld,
    // when the ability controller answers true.
    if (unit.isFrozen() && unit.abilityController->HoldQueueableAbility()) return;
    if (other->playerID() != unit.playerID()) {
        InvokeAbility(entered ? Trigger::OnEnterEnemyCollider : Trigger::OnExitEnemyCollider,
                      other);
    }
}

// Fires the general trigger first, then the one for the side. The unit itself counts as a friend,
// so an ability that must not react to its own unit needs `ignoreSelf`.
void UnitServerController::OnOtherUnitTakeDamage(const UnitController& target) {
    const bool isFriend = target.playerID() == unitController->playerID();
    InvokeAbility(Trigger::OnTakeDamage, &target);
    InvokeAbility(isFriend ? Trigger::OnFriendlyTakeDamage : Trigger::OnEnemyTakeDamage, &target);
}

void UnitServerController::OnOtherUnitDeath(const UnitController& target) {
    const bool isFriend = target.playerID() == unitController->playerID();
    InvokeAbility(Trigger::OnUnitDeath, &target);
    InvokeAbility(isFriend ? Trigger::OnFriendlyUnitDeath : Trigger::OnEnemyUnitDeath, &target);
}

void UnitServerController::OnTap() {
    InvokeAbility(Trigger::OnTap);
}

}  // namespace gorath
