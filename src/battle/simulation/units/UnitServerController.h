#pragma once

#include "base/Ref.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/colliders/DestructibleColliderType.h"
#include "battle/simulation/units/UnitLife.h"
#include "battle/simulation/units/UnitState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace gorath {

class CannonController;
class IDestructibleController;
class PlayerController;
class UnitController;

/// A unit's authority: on the master client it decides when the unit dies, fights, captures, walks
/// and uses its abilities. Each decision leaves as a remote call that this peer applies at once, so
/// the next decision already sees it and none is sent twice.
class UnitServerController : public Component {
public:
    /// Fires the unit's `OnSpawn` abilities.
    void Init();
    void ManualUpdate();
    /// Runs after every unit has had its step, so that all of a step's blows count together.
    void LateManualUpdate();

    void StartAttack();
    /// Cuts a running attack short.
    void StopAttack();

    /// Sends the state only when it changes, unless forced.
    void SetStateRemote(UnitState unitState, bool forceChange);
    /// Fires the unit's abilities of one trigger; `target` is the unit that the event is about.
    void InvokeAbility(UnitAbility::TriggerType trigger, const UnitController* target = nullptr);

    void OnCollderEvent(IDestructibleController& destructibleController,
                        DestructibleColliderType colliderType,
                        DestructibleColliderEventType eventType);
    /// Every unit in play hears of every change of health and every death, its own included.
    void OnOtherUnitTakeDamage(const UnitController& target);
    void OnOtherUnitDeath(const UnitController& target);
    /// Runs on the peer whose player tapped the unit, master or not.
    void OnTap();

private:
    /// What an arrived unit does to the village.
    struct Raid {
        Ref<PlayerController> raider;
        int unitID = 0;
        int laneID = 0;
        int damage = 0;
    };

    void Awake() override;

    void EvaluateDying();
    /// True when it started an attack.
    bool EvaluateBattle();
    /// True when the unit is busy with the tower and must not be moved in this step.
    bool EvaluateTowerCapturing();
    void EvaluateMove();
    CannonController* GetReachedTower() const;
    void ContinueCapture(const CannonController* tower);
    void PassCapturePoint();

    void EvaluateBurrowing();
    void EvaluateHealth();
    void StartDying();
    void EvaluateKills();
    void EvaluateArrival();
    Raid GetRaid() const;
    Task CoDamageEnemyVillage(UnitLife life, float delay);
    static void DamageEnemyVillage(const Raid& raid);

    Task CoAttack();
    void Hit(UnitController& target);
    /// The share of one attack that passes in this frame.
    float GetTimedSpeed() const;

    Ref<UnitController> unitController;
    TaskHandle attack;
};

}  // namespace gorath
