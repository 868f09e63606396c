#pragma once

#include <any>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/math/Vector3.h"
#include "battle/simulation/stats/DestructibleStatType.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "battle/simulation/units/UnitList.h"
#include "battle/simulation/units/UnitState.h"
#include "battle/simulation/units/UnitTarget.h"
#include "engine/scene/Task.h"
#include "foundation/pools/Poolable.h"

namespace gorath {

class DestructibleColliderManager;
class DestructibleCondition;
class GameSceneController;
class LaneController;
class PlayerController;
class UIUnitController;
class UIUnitNameText;
class UnitAbilityController;
class UnitAnimationController;
class UnitBehaviourController;
struct UnitData;
class UnitModelController;
class UnitServerController;
class UnitSkinController;
class UnitStatsController;
class UnitVFXController;

/// One fighter walking a lane, as every peer holds it. The master client decides what it does
/// (UnitServerController) and every peer applies the decisions here; in between, all peers move it
/// by the same rule. Its whole position is `laneT`, the distance from its owner's end of the lane.
///
/// The object is pooled and stands for one unit after another: see UnitLife.
class UnitController final : public Poolable, public IDestructibleController {
public:
    /// The `removalTime` of a unit whose removal is not due.
    static constexpr double never = std::numeric_limits<double>::max();

    UnitController();

    // Life, driven by UnitManager.

    /// Puts the object into play. The unit stands still until `newSpawnTime` on the match clock.
    /// `customParams` is not read: no kind of unit takes anything more at its set-up.
    void Init(std::uint8_t newNetworkID, int ownerID, int kindID, int newLaneID,
              double newSpawnTime, float newLaneT, std::span<const std::any> customParams = {});
    void ManualUpdate();
    void ManualFixedUpdate();
    void ManualFixedLateUpdate();
    void Remove(bool hasDied);
    void ResetPoolable() override;

    // Decisions, applied on every peer.

    /// Ignored once the match has ended.
    void ChangeState(UnitState unitState) { ChangeState(unitState, laneT); }
    void ChangeState(UnitState unitState, float pathDistance);
    /// One step's push by an ability; `newLaneT` is a fraction of the lane.
    void MoveUnit(float newLaneT, float speed);
    /// Moves the body only; `laneT` stays.
    void MoveInstantly(float toLaneT);
    /// Ignored for the unit's own lane, and for a unit that is dying or has arrived.
    void SetLane(LaneController& newLaneController, float newLaneT);
    /// Turns the unit round where it stands.
    void SetPlayer(PlayerController& newPlayer);
    /// `sender` may be null.
    void ChangeHealth(UnitController* sender, int amount);
    void SetHealth(int amount);
    void SetIsDying(bool dying, double newRemovalTime);
    void ReachVillage();
    /// Plays an ability's clip, which holds the unit still for its length; nothing once the unit
    /// has left play.
    void TriggerSpecialAnimation(const std::string& animationClipName);
    void SetAnimationController(UnitAnimationController* controller);

    // The attack, as far as every peer takes part in it.

    bool IsValidForAttack(const UnitTarget& target, bool ignoreDying) const;
    /// The first entry of `targets` that can be attacked now, or null.
    UnitController* FindAttackTarget() const;
    void StartAttack(double startTime, const UnitIDList& targetUnitIDs);
    /// Seconds from the start of an attack to its blow.
    float GetImpactDelay() const;
    void DelayedImpact();
    void VisualImpact();
    void SkipAttack();

    // Queries.

    DestructibleStats& stats() const override;
    DestructibleConditionController& conditions() const override;
    DestructibleType destructibleType() const override { return DestructibleType::Unit; }
    int playerID() const override { return ownerPlayerID; }
    int laneID() const override { return currentLaneID; }
    int unitID() const override { return id; }
    std::uint8_t networkID() const override { return unitNetworkID; }
    Transform& GetTransform() const override;

    /// The design record of the unit's kind.
    const UnitData& data() const { return *unitData; }
    const std::string& unitReferenceName() const;
    /// Whether its owner is this peer's human player.
    bool isLocalPlayer() const { return isOwnerLocal; }
    Ref<LaneController> lane() const { return currentLane; }
    /// The stat with every condition and aura applied.
    float GetStat(DestructibleStatType statType) const;
    /// What the village loses when this unit arrives, its owner's skills included.
    int GetVillageDamage() const;
    /// The point in the world that `laneT` stands for.
    Vector3 GetLanePosition() const;
    /// Where the unit's front reaches the tower in the middle of the lane.
    float capturePointT() const;
    /// On either island, outside the contested part of the lane.
    bool isSheltered() const { return laneT <= enterLaneT() || laneT >= exitLaneT(); }
    /// In play and not yet on the enemy's island.
    bool isActive() const { return laneT < exitLaneT() && !isInPool; }
    /// Frozen, rooted or stunned.
    bool isFrozen() const;
    bool CanMove() const;

    /// Drops the entries of `targets` whose units have left play.
    void CleanUpTargetList();
    void UpdateUI();
    /// The local player tapped the unit.
    void OnTap();

    Ref<UnitServerController> serverController;
    Ref<UnitModelController> modelController;
    Ref<UnitAnimationController> animationController;
    /// The view that `animationController` returns to when a kind's own view has replaced it.
    Ref<UnitAnimationController> basicAnimationController;
    Ref<UnitSkinController> skinController;
    Ref<DestructibleColliderManager> colliderManager;
    Ref<UnitAbilityController> abilityController;
    Ref<UnitBehaviourController> behaviourController;
    Ref<UnitVFXController> vfxController;
    /// Set while the unit is in play.
    Ref<UIUnitController> uiUnitController;
    Ref<UIUnitNameText> uiNameText;
    Ref<UnitStatsController> unitStats;
    Ref<DestructibleConditionController> conditionController;

    Event<> OnRemove;
    Event<> OnSetPlayer;
    Event<> OnStateChange;
    /// Raised before the lane changes.
    Event<> OnLaneChange;

    Ref<PlayerController> player;
    std::uint8_t unitNetworkID = 0;
    /// The unit's kind.
    int id = 0;
    /// Not clamped either way.
    int health = 0;
    UnitState state = UnitState::None;
    UnitState previousState = UnitState::None;
    float laneT = 0;
    bool hasPassedCapturePoint = false;
    /// Kept for the lane-change rules to come; nothing sets it yet.
    bool switchedLane = false;
    /// The units in this one's colliders, in the order in which the master announced them.
    std::vector<UnitTarget> targets;
    /// The units named by the last attack start.
    UnitList currentTargets;
    Ref<UnitController> unitLinkReference;
    bool isDying = false;
    /// Master client only: an attack is running, and it has just dealt its hits.
    bool isPerformingAttack = false;
    bool isAttackEnded = false;
    /// How many units this object has stood for.
    int activationCount = 0;
    /// Kept for attack counting to come; nothing counts yet.
    int attackCount = 0;
    /// The effect kinds by which the walking rules recognise the units in contact, each asked of
    /// `UnitAbilityController::GetAbilityEffect`. The last one is the stat change: units that
    /// change stats are the ones that let others pass.
    const std::type_info* fortifyAbilityType;
    const std::type_info* transformToTargetAbilityType;
    const std::type_info* eatTargetAbility;
    const std::type_info* changePositionAbility;

    // On the match clock.
    double attackStartTime = 0;
    double spawnTime = 0;
    double removalTime = never;
    double specialAnimationEndTime = 0;

private:
    void Awake() override;

    void ResetState(double newSpawnTime, float newLaneT);
    void InitParts();
    int GetStartingHealth() const;
    void EnterWorld();
    void ReleaseViews(bool hasDied);
    /// The death or arrival sound with the kill event, then the end of the walking loop.
    void AnnounceRemoval(bool hasDied) const;
    bool HasSpawned() const;

    void BindPlayer(PlayerController& newPlayer);
    void BindLane(LaneController& newLane);
    // Taken from the lane and the tuning record at each use.
    float laneLength() const;
    float enterLaneT() const;
    float exitLaneT() const;
    void ScaleToLane();
    void UpdateShelter();
    void MoveUnitSmoothly();
    bool IsBlockedBy(const UnitController& other) const;
    bool IsInReach(const UnitController& other, DestructibleColliderType contact) const;
    /// Whether `unit` has an effect of that kind.
    static bool HasEffect(const UnitController& unit, const std::type_info& kind);
    Task CoDelayedImpact(float delay);

    void OnUnitColliderEvent(IDestructibleController& destructible,
                             DestructibleColliderType colliderType,
                             DestructibleColliderEventType eventType);
    void OnConditionAdded(const DestructibleCondition& condition);
    void OnConditionRemoved(const DestructibleCondition& condition);
    void OnBehaviourChanged();

    Ref<GameSceneController> gsc;
    const UnitData* unitData = nullptr;
    TaskHandle delayedImpact;
    bool wasSheltered = true;

    // Every unit reads these of every unit it touches in every step, so they are kept at hand.
    int ownerPlayerID = -1;
    bool isOwnerLocal = false;
    Ref<LaneController> currentLane;
    int currentLaneID = 0;
};

}  // namespace gorath
