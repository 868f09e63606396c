/*
 * Brings one pooled unit object into play, steps it on the fixed clock and takes it out again,
 * applying on every peer what the master client decides. Init binds player and lane, clears what
 * the last unit left, sets up the parts and starts the walk. Each fixed step then prunes the
 * targets, runs the abilities and the server's authority step, and only after that moves the unit.
 * Remove takes everything down and hands the object back to its pool. The steps share `laneT`,
 * which the shelter, the capture point and the body's place in the world all derive from. Looks go
 * through UnitLooks, while colliders, conditions and behaviours report back through the events
 * connected in Awake.
 */
#include "battle/simulation/units/UnitController.h"

#include <algorithm>
#include <cstdlib>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/abilities/effects/AbilityEatTarget.h"
#include "battle/simulation/abilities/effects/AbilitySetFortify.h"
#include "battle/simulation/abilities/effects/AbilityStatChange.h"
#include "battle/simulation/abilities/effects/AbilityTransformToTarget.h"
#include "battle/simulation/colliders/DestructibleColliderManager.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleFreezeCondition.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/players/SkillPointManager.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitLooks.h"
#include "battle/simulation/units/UnitManager.h"
#include "battle/simulation/units/UnitServerController.h"
#include "battle/simulation/units/UnitStatsController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/sound/UnitAudioManager.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"
#include "gamedata/units/UnitData.h"

namespace gorath {
namespace {

constexpr float sustainLoopDelay = 0.2f;
constexpr float sustainLoopFade = 0.1f;
constexpr float spawnNudge = 0.01f;

}  // namespace

GORATH_REGISTER(UnitController);

// The objects that typeid refers to live until the program ends, so these pointers never dangle,
// and the walking and attack rules dereference them without a check.
UnitController::UnitController()
    : fortifyAbilityType(&typeid(AbilitySetFortify)),
      transformToTargetAbilityType(&typeid(AbilityTransformToTarget)),
      eatTargetAbility(&typeid(AbilityEatTarget)),
      changePositionAbility(&typeid(AbilityStatChange)) {}

// Parts are looked up and handlers connected here and not in Init, because Init runs again for
// each unit the object stands for and would connect the same handlers a second time.
void UnitController::Awake() {
    serverController = GetComponent<UnitServerController>();
    UnitLooks::current().Bind(*this);
    abilityController = GetComponentInChildren<UnitAbilityController>();
    colliderManager = GetComponentInChildren<DestructibleColliderManager>();
    unitStats = GetComponentInChildren<UnitStatsController>();
    conditionController = GetComponentInChildren<DestructibleConditionController>();
    behaviourController = GetComponentInChildren<UnitBehaviourController>();
    gsc = GameSceneController::instance();

    colliderManager->OnColliderEvent.Connect(this, &UnitController::OnUnitColliderEvent);
    conditionController->OnConditionAdded.Connect(this, &UnitController::OnConditionAdded);
    conditionController->OnConditionRemoved.Connect(this, &UnitController::OnConditionRemoved);
    behaviourController->OnBehaviourChanged.Connect(this, &UnitController::OnBehaviourChanged);
    // Off until EnterWorld, so that an object without a lane position makes no contacts.
    colliderManager->ToggleColliders(false);
    UnitLooks::current().InitConditionEffects(*this);
}

void UnitController::Init(std::uint8_t newNetworkID, int ownerID, int kindID, int newLaneID,
                          double newSpawnTime, float newLaneT,
                          std::span<const std::any> /*customParams*/) {
    unitNetworkID = newNetworkID;
    id = kindID;
    unitData = InterfaceStaticData::GetUnitData(kindID);
    BindPlayer(*PlayerManager::GetPlayer(ownerID));
    BindLane(*LaneManager::instance()->GetLane(newLaneID));
    // Needs the kind's record and the lane bound above: ResetState compares `laneT` with
    // capturePointT, which reads the collider width and the lane length. With the previous unit's
    // lane still bound, the midpoint could be wrong.
    ResetState(newSpawnTime, newLaneT);

    // With a spawn time of 12.5 and the clock at 12.0 the model gets a lead-in of 0.5. A spawn
    // time already past gives 0, not a negative time.
    const double leadIn = std::max(0.0, spawnTime - TimeManager::networkTime());
    UnitLooks::current().InitModel(*this, static_cast<float>(leadIn));
    UnitLooks::current().InitAnimation(*this);
    InitParts();
    // Has to follow InitParts, since the Health stat is read from `unitStats`. It is assigned
    // directly and not through SetHealth, so the abilities are not told of a change.
    health = GetStartingHealth();
    EnterWorld();

    if (PlayerManager::isServer()) serverController->Init();
    // ChangeState does nothing once the match has ended. A unit put into play then keeps the state
    // None from ResetState, and MoveUnitSmoothly does not advance it.
    ChangeState(UnitState::Move);

    UnitAudioManager::PlaySpawn(id, 0);
    UnitAudioManager::PlayLoopIntro(id, 0);
    UnitAudioManager::PlayLoopSustain(id, sustainLoopDelay);
}

void UnitController::ResetState(double newSpawnTime, float newLaneT) {
    isDying = false;
    isPerformingAttack = false;
    spawnTime = newSpawnTime;
    laneT = newLaneT;
    // Assumed true whatever `laneT` says. A unit that starts in the contested part is then seen by
    // the first UpdateShelter as just having left the shelter, which lifts the suspension and puts
    // up its hit points.
    wasSheltered = true;
    attackStartTime = 0;
    // The comparison is strict here and wherever the flag is set again: a unit exactly on the
    // capture point has not passed it.
    hasPassedCapturePoint = capturePointT() < laneT;
    removalTime = never;
    targets.clear();

    // The rest is what the object's previous unit left behind and the new one must not inherit.
    // Its state: a unit removed while capturing would otherwise hand `Capturing` on as the new
    // unit's `previousState`, which a push past the tower reads as a capture to end.
    state = UnitState::None;
    previousState = UnitState::None;
    // A unit removed during an ability's clip would hold the new one still until the clip's end.
    specialAnimationEndTime = 0;
    // A link or the targets of a last attack would point the new unit's effects at the old
    // unit's neighbours.
    unitLinkReference = nullptr;
    currentTargets.clear();
    // An eater that was removed underground would rise burrowed: this is the one behaviour flag
    // that the behaviours' own Reset leaves alone, because it outlasts a lane change.
    behaviourController->isUnderground = false;
}

void UnitController::InitParts() {
    // Goes up once for each Init, so a count noted earlier tells whether the object still stands
    // for the same unit.
    ++activationCount;
    unitStats->Init(*this);
    conditionController->Init(*this);
    abilityController->Init(*this);
    behaviourController->Init(*this);
    colliderManager->Init(*this);
}

// Each share is converted to a whole number before it is added, so fractions of the stat and of
// the orb bonus never combine into an extra point. A Health stat of 100, a unit modifier of 10 and
// an orb bonus of 5 start an ancient unit at 115 and any other at 110.
int UnitController::GetStartingHealth() const {
    const SkillPointManager& skills = *player->skillPointManager;
    int total = Math::ToInt(GetStat(DestructibleStatType::Health)) + skills.GetUnitHPModifier(id);
    if (data().ancient)
        total += Math::ToInt(skills.GetDefaultModifier(SPModifierType::AncientOrbHP));
    return total;
}

void UnitController::EnterWorld() {
    MoveInstantly(laneT);
    // The body is put in place first. Switched on earlier, the colliders could touch units near
    // the spot where the previous unit was removed.
    colliderManager->ToggleColliders(true);
    // Must agree with `wasSheltered`, which ResetState has set to true: UpdateShelter toggles the
    // suspension only when the sheltered state changes.
    colliderManager->ToggleSuspension(true);
    colliderManager->SetColliderSize(DestructibleColliderType::Body, data().colliderWidth);
    colliderManager->SetColliderSize(DestructibleColliderType::Range,
                                     GetStat(DestructibleStatType::Range));
    ScaleToLane();

    UnitLooks::current().ShowOverlay(*this);
    // Physics takes the body on from its first step, a hair forward of its lane point; the walk
    // draws it back.
    rigidbody->MovePosition(rigidbody->position() + Vector3::forward * spawnNudge);
}

void UnitController::ManualUpdate() {
    UnitLooks::current().StepOverlay(*this);
}

void UnitController::ManualFixedUpdate() {
    if (gsc->isGameEnded) return;
    // Runs before anything in the step reads `targets`, so that neither the abilities nor the
    // walking rules meet a unit that is back in its pool.
    CleanUpTargetList();
    if (!HasSpawned()) return;
    // Moving the start along with the clock keeps the time since the attack's start constant while
    // frozen: 50 steps of 0.02 s shift it by one second.
    if (isFrozen()) attackStartTime += Time::fixedDeltaTime;
    abilityController->ManuelUpdate();
    if (PlayerManager::isServer()) {
        serverController->ManualUpdate();
        // The authority step can remove the unit (its removal time has come, or it died), and
        // the object is then back in its pool: walking it on would move a body that no longer
        // stands for a unit and tick the effects of one that has gone.
        if (isInPool) return;
    }
    UnitLooks::current().StepConditionEffects(*this);
    // Comes before the walk, so a unit that crosses the shelter's edge in MoveUnitSmoothly is
    // noticed in the next step.
    UpdateShelter();
    MoveUnitSmoothly();
    colliderManager->ManualUpdate();
    conditionController->ManualUpdate();
}

void UnitController::ManualFixedLateUpdate() {
    if (PlayerManager::isServer()) serverController->LateManualUpdate();
}

// Acts on the change alone. The shelter lies at both ends of the lane, so a unit that walks the
// whole way triggers this twice: once leaving its own island and once reaching the enemy's.
void UnitController::UpdateShelter() {
    const bool sheltered = isSheltered();
    if (sheltered == wasSheltered) return;
    wasSheltered = sheltered;
    UnitLooks::current().ShelteringChanged(*this, sheltered);
    // Puts up the hit points when the unit leaves the shelter. On entering, UpdateUI does nothing,
    // and RemoveHitPoints below takes them away.
    UpdateUI();
    colliderManager->ToggleSuspension(sheltered);
    if (sheltered) UnitLooks::current().RemoveHitPoints(*this);
}

// Listeners of OnRemove come first, while the unit still has its conditions, views and colliders.
// ReturnToPool comes last, because from then on the object may be taken for another unit.
void UnitController::Remove(bool hasDied) {
    OnRemove();
    // An attack task left running would strike for whatever unit this object stands for next.
    serverController->StopAttack();
    // Clearing a condition can come back through OnConditionRemoved, which turns to UnitLooks and
    // the hit points, so this must happen before the views are released.
    conditionController->ClearAllConditions();
    ReleaseViews(hasDied);
    AnnounceRemoval(hasDied);

    UnitLooks::current().HideOverlay(*this);

    colliderManager->ToggleColliders(false);
    colliderManager->OnUnitRemoval();
    ReturnToPool();
}

void UnitController::ReleaseViews(bool hasDied) {
    UnitLooks::current().ReleaseViews(*this, hasDied);
}

// Death takes precedence over arrival. A unit that did neither leaves without a sound of its own,
// but its walking loop is ended in every case.
void UnitController::AnnounceRemoval(bool hasDied) const {
    if (hasDied) {
        GorathAudioManager::GetCoreGameAudio().unitDeath.Play();
        InGameEvents::TriggerUnitKilled(isOwnerLocal, id);
    } else if (state == UnitState::EnteringVillage) {
        UnitAudioManager::PlayReachVillage(id, 0);
    }
    UnitAudioManager::StopSustainLoop(id, sustainLoopFade, 0);
    UnitAudioManager::PlayLoopOutro(id, 0);
}

void UnitController::ResetPoolable() {
    colliderManager->ToggleColliders(false);
}

// `pathDistance` replaces `laneT`, so a state change can also correct the position; the overload
// without it passes the present value. State and position are both set before OnStateChange, so
// listeners see the new ones. Entering the same state again still overwrites `previousState`.
void UnitController::ChangeState(UnitState unitState, float pathDistance) {
    if (gsc->isGameEnded) return;
    previousState = state;
    state = unitState;
    laneT = pathDistance;
    OnStateChange();
    UnitLooks::current().SetNextAnimationState(*this, state);
}

void UnitController::SetPlayer(PlayerController& newPlayer) {
    // Without this return, setting the present owner again would mirror `laneT` and throw the unit
    // to the other side of the lane.
    if (&newPlayer == player) return;
    BindPlayer(newPlayer);
    UpdateUI();
    UnitLooks::current().Converted(*this);
    // Raised with the new owner bound but with `laneT` still counted from the old owner's end.
    OnSetPlayer();

    // `laneT` counts from the owner's end, so a new owner means counting from the other one. On a
    // lane of 20, a unit at 14 is now at 6, which is the same spot.
    laneT = laneLength() - laneT;
    attackStartTime = 0;
    if (PlayerManager::isServer()) {
        // Friends have become enemies without any collider noticing.
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // The event goes to the neighbour, not to this unit: each unit in `targets` is told
            // that this one has entered its body collider. Access by index stays valid even if
            // handling the event makes the list grow.
            targets[i].unitController->serverController->OnCollderEvent(
                *this, DestructibleColliderType::Body, DestructibleColliderEventType::Enter);
        }
    }
    // Mirroring can reverse the answer. With the capture point at 9.5, the unit that had passed it
    // at 14 has not passed it at 6.
    hasPassedCapturePoint = laneT > capturePointT();
    ChangeState(UnitState::Move);
}

// The ID and the local flag are copies of the player's, so the owner must be changed through here
// or they go stale.
void UnitController::BindPlayer(PlayerController& newPlayer) {
    player = &newPlayer;
    ownerPlayerID = newPlayer.playerID();
    isOwnerLocal = newPlayer.isLocalPlayer();
}

void UnitController::ChangeHealth(UnitController* sender, int amount) {
    // Added as double, because an int sum beyond the type's limits would be undefined behaviour.
    SetHealth(Math::ToInt(static_cast<double>(health) + amount));
    if (amount < 0 && sender) {
        // Only a loss with a known sender is reported, and as a positive number: -30 becomes 30.
        // Negating as double also copes with the lowest int, which has no positive counterpart.
        InGameEvents::UnitDealDamage(sender->isOwnerLocal, sender->id,
                                     Math::ToInt(-static_cast<double>(amount)));
    }
    if (PlayerManager::isServer()) {
        // Healing is passed on as well, since the sign of `amount` is not tested here. SetHealth
        // has already run, so the handlers find the new health.
        const UnitList& units = UnitManager::instance()->allActiveUnits;
        for (std::size_t i = 0; i < units.size(); ++i) {
            units[i]->serverController->OnOtherUnitTakeDamage(*this);
        }
    }
}

// Zero or less has no consequence of its own here: dying is set separately through SetIsDying.
void UnitController::SetHealth(int amount) {
    health = amount;
    abilityController->OnHealthChange();
    UpdateUI();
}

void UnitController::SetIsDying(bool dying, double newRemovalTime) {
    isDying = dying;
    removalTime = newRemovalTime;
}

void UnitController::ReachVillage() {
    // Ends the walk, as MoveUnitSmoothly advances `laneT` only in the Move state. SetLane and
    // AnnounceRemoval also recognise an arrived unit by this state.
    ChangeState(UnitState::EnteringVillage);
    removalTime =
        TimeManager::networkTime() + InterfaceStaticData::gameSettings()->unitVictoryRemovalTime;
    UnitLooks::current().RemoveHitPoints(*this);
    UnitLooks::current().ReachedVillage(*this);
    InGameEvents::UnitReachVillage(isOwnerLocal, id, GetVillageDamage());
}

void UnitController::TriggerSpecialAnimation(const std::string& animationClipName) {
    // A use may be played after its unit left play (one queued in the step that removed it): the
    // views were handed back at the removal, and a kind's own animation view is gone with them.
    if (isInPool) return;
    const double length = UnitLooks::current().TriggerSpecificAnimation(*this, animationClipName);
    // Outside the shelter CanMove refuses until this time: a clip of 1.5 s started at 40.0 holds
    // the unit until 41.5. A later clip replaces the end even if its own comes sooner.
    specialAnimationEndTime = TimeManager::networkTime() + length;
}

void UnitController::SetAnimationController(UnitAnimationController* controller) {
    UnitLooks::current().SetAnimationController(*this, controller);
}

DestructibleStats& UnitController::stats() const {
    return *unitStats;
}

DestructibleConditionController& UnitController::conditions() const {
    return *conditionController;
}

Transform& UnitController::GetTransform() const {
    return *transform();
}

const std::string& UnitController::unitReferenceName() const {
    return data().referenceName;
}

float UnitController::GetStat(DestructibleStatType statType) const {
    return unitStats->GetStatValue(statType, false);
}

int UnitController::GetVillageDamage() const {
    return Math::ToInt(GetStat(DestructibleStatType::VillageDamage)) +
           Math::ToInt(
               player->skillPointManager->GetDefaultModifier(SPModifierType::UnitVillageDamage));
}

bool UnitController::isFrozen() const {
    return conditionController->GetCondition<DestructibleFreezeCondition>() != nullptr;
}

bool UnitController::HasEffect(const UnitController& unit, const std::type_info& kind) {
    int abilityIndex = -1;
    return unit.abilityController->GetAbilityEffect(kind, abilityIndex) != nullptr;
}

bool UnitController::HasSpawned() const {
    return TimeManager::networkTime() >= spawnTime;
}

void UnitController::CleanUpTargetList() {
    // The remaining entries keep their order, which matters because FindAttackTarget takes the
    // first valid one.
    std::erase_if(targets,
                  [](const UnitTarget& target) { return target.unitController->isInPool; });
}

void UnitController::UpdateUI() {
    if (!isSheltered()) {
        UnitLooks::current().UpdateHitPoints(*this, health,
                                             Math::ToInt(GetStat(DestructibleStatType::Health)));
    }
}

void UnitController::OnTap() {
    // An object resting in its pool stands for no unit, so there is nothing to tap.
    if (!isInPool && isOwnerLocal && !isSheltered()) serverController->OnTap();
}

void UnitController::OnUnitColliderEvent(IDestructibleController& destructible,
                                         DestructibleColliderType colliderType,
                                         DestructibleColliderEventType eventType) {
    // Contacts count on the server alone, so small differences between the peers' bodies cannot
    // lead to different decisions.
    if (PlayerManager::isServer()) {
        serverController->OnCollderEvent(destructible, colliderType, eventType);
    }
}

void UnitController::OnConditionAdded(const DestructibleCondition& condition) {
    UnitLooks::current().ConditionAdded(*this, condition);
    // A unit placed outside the shelter would otherwise show hit points before its spawn time.
    if (HasSpawned()) UpdateUI();
}

void UnitController::OnConditionRemoved(const DestructibleCondition& condition) {
    UnitLooks::current().ConditionRemoved(*this, condition);
    abilityController->ConditionRemoved(condition);
    if (HasSpawned()) UpdateUI();
}

void UnitController::OnBehaviourChanged() {
    // The event does not say what changed, so the flag is read. Another change while still
    // fortified asks for the look again, and the end of fortification does nothing here.
    if (behaviourController->isFortified) UnitLooks::current().Fortified(*this);
}

}  // namespace gorath
