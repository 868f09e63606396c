#pragma once

#include <cstdint>
#include <optional>

#include "base/Ref.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace gorath {

class CannonLooks;
class CannonModelLooks;
class CannonServerController;
class CannonStatsController;
class LaneController;
class PlayerController;
class UnitController;

/// The tower in the middle of a lane, as every peer holds it. A unit captures it for its player,
/// and it then fires at the other village. CannonServerController takes the decisions.
class CannonController final : public Component, public IDestructibleController {
public:
    /// `glow` is the lane's glow object, which shows who owns the tower.
    void Init(int towerID, std::uint8_t newNetworkID, LaneController& lane, GameObject* glow);
    void ManualUpdate();

    // Decisions, applied on every peer.

    void StartCapturing(UnitController& unit, double beginTime);
    /// A spell turns the tower at once, but takes a moment to change its owner.
    void SetOwner(PlayerController& player, bool isSpell);
    /// Ends the first half of taking an enemy's tower; the capturer stays and starts anew.
    void ClearOwner();
    /// Also ends the capture and drops the tower's conditions.
    void NeutralizeCannon();
    /// Ignored without an owner.
    void ShowAttack(int targetPlayerID, double attackTime, double impactTime);

    /// Lets go of the capturer on this peer only, and turns back to `player`, who may be null.
    void ClearCapturingUnit(const PlayerController* player);
    void StartOverCharge();
    void CancelOverCharge();
    void Scale();

    /// Seconds of one capture phase for a player's units, plus `extraTime`, with the player's
    /// skills and the lane's spells applied.
    float GetCaptureTime(const PlayerController& capturer, float extraTime = 0) const;
    /// Seconds between shots.
    float GetAttackInterval() const;
    float GetDamage() const;

    DestructibleStats& stats() const override;
    DestructibleConditionController& conditions() const override;
    DestructibleType destructibleType() const override { return DestructibleType::Tower; }
    int playerID() const override;
    int laneID() const override;
    int unitID() const override { return cannonID; }
    std::uint8_t networkID() const override { return cannonNetworkID; }
    Transform& GetTransform() const override;

    Ref<CannonServerController> serverController;
    // The tower's model and animation views, held by the interfaces they implement so that the
    // simulation builds without the views.
    Ref<CannonModelLooks> modelController;
    Ref<CannonLooks> animationController;
    Ref<LaneController> laneController;
    /// Null while the tower is neutral.
    Ref<PlayerController> cannonOwner;
    Ref<UnitController> capturingUnit;
    /// On the match clock: where the cadence counts from, and when this capture phase began.
    double lastAttackTime = 0;
    double beginCaptureTime = 0;

private:
    void Awake() override;
    void ResetStats();
    Task CoSetOwner(Ref<PlayerController> player, bool isSpell);
    Task CoImpact(int ownerID, float delay);

    std::uint8_t cannonNetworkID = 0;
    int cannonID = 0;
    Ref<CannonStatsController> cannonStats;
    Ref<DestructibleConditionController> condtionController;
    TaskHandle ownerChange;
    /// Every shot flies as long as the tower's first one did.
    std::optional<float> impactWait;
};

}  // namespace gorath
