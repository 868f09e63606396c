/*
 * Connects the simulation's abstract looks to the real models, animations, overlays and scenery.
 * UseBattleViews registers one object for units and one for the scene, and the simulation then
 * calls them through the UnitLooks and BattleLooks interfaces. Neither object has fields of its
 * own: the pointers to a unit's views are kept on the UnitController, and scene objects are
 * fetched from their managers at each call.
 */
#include "battle/presentation/BattleViews.h"

#include "base/Log.h"
#include "battle/hud/InterfaceIngameUI.h"
#include "battle/hud/units/UIUnitController.h"
#include "battle/hud/units/UIUnitManager.h"
#include "battle/hud/units/UIUnitNameText.h"
#include "battle/match/players/PlayerController.h"
#include "battle/presentation/scenery/camera/InGameCameraController.h"
#include "battle/presentation/scenery/conditions/UnitVFXController.h"
#include "battle/presentation/scenery/heroes/GorathController.h"
#include "battle/presentation/scenery/heroes/GorathManager.h"
#include "battle/presentation/scenery/islands/IslandAnimationController.h"
#include "battle/presentation/scenery/islands/IslandController.h"
#include "battle/presentation/scenery/islands/IslandManager.h"
#include "battle/presentation/scenery/islands/SceneryController.h"
#include "battle/presentation/scenery/islands/VillageImpactFX.h"
#include "battle/presentation/units/animation/DefenderAnimationController.h"
#include "battle/presentation/units/animation/UnitAnimationController.h"
#include "battle/presentation/units/effects/VFXChainLightningController.h"
#include "battle/presentation/units/model/UnitModelController.h"
#include "battle/presentation/units/model/UnitSkinController.h"
#include "battle/simulation/BattleLooks.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitLooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "gamedata/units/UnitData.h"

namespace gorath {
namespace {

// Bind must run before the methods that use a unit's model, animation or effects, as these follow
// the stored pointers without a test. The overlay is different: it exists only between ShowOverlay
// and HideOverlay, so calls to it check for null first.
class UnitViews final : public UnitLooks {
public:
    void Bind(UnitController& unit) override {
        unit.modelController = unit.GetComponentInChildren<UnitModelController>();
        unit.animationController = unit.GetComponentInChildren<UnitAnimationController>();
        // Remembers the unit's own controller. SetAnimationController may put another in
        // animationController, and ReleaseViews uses this pointer to find out and to go back.
        unit.basicAnimationController = unit.animationController;
        unit.skinController = unit.GetComponentInChildren<UnitSkinController>();
        unit.vfxController = unit.GetComponentInChildren<UnitVFXController>();
    }

    void InitConditionEffects(UnitController& unit) override { unit.vfxController->Init(unit); }

    void InitModel(UnitController& unit, float leadIn) override {
        unit.modelController->Init(unit, leadIn);
    }

    void InitAnimation(UnitController& unit) override { unit.animationController->Init(unit); }

    void LocateModels(UnitController& unit) override { unit.modelController->LocateModelInfos(); }

    Transform* ModelRoot(UnitController& unit) override {
        return unit.modelController->transform();
    }

    float GetClipLength(UnitController& unit, const std::string& clip) const override {
        return unit.modelController->GetClipLength(clip);
    }

    void ShowOverlay(UnitController& unit) override {
        unit.uiUnitController = UIUnitManager::instance()->Subscribe(unit);
        // Only units marked devUnit get a name text; for others uiNameText is left as it was.
        if (unit.data().devUnit) unit.uiNameText = UIUnitManager::instance()->ShowName(unit);
    }

    void HideOverlay(UnitController& unit) override {
        UIUnitManager::instance()->Unsubscribe(unit);
        UIUnitManager::instance()->HideName(unit.uiNameText);
        // Clearing the pointers turns later overlay calls, such as UpdateHitPoints, into no-ops
        // instead of letting them reach an overlay that is no longer this unit's.
        unit.uiUnitController = nullptr;
        unit.uiNameText = nullptr;
    }

    void StepOverlay(UnitController& unit) override {
        if (unit.uiUnitController) unit.uiUnitController->ManualUpdate();
    }

    void UpdateHitPoints(UnitController& unit, int current, int max) override {
        if (unit.uiUnitController) unit.uiUnitController->UpdateHitPoints(current, max);
    }

    void RemoveHitPoints(UnitController& unit) override {
        if (unit.uiUnitController) unit.uiUnitController->RemoveHitPoints();
    }

    void ScaleOverlayToLane(UnitController& unit) override {
        if (unit.uiUnitController) unit.uiUnitController->ScaleToLane(unit);
    }

    void StepConditionEffects(UnitController& unit) override { unit.vfxController->ManualUpdate(); }

    void ShelteringChanged(UnitController& unit, bool sheltered) override {
        unit.animationController->ShelteringChanged(sheltered);
    }

    void SetNextAnimationState(UnitController& unit, UnitState state) override {
        unit.animationController->SetNextAnimationState(state);
    }

    double TriggerSpecificAnimation(UnitController& unit, const std::string& clip) override {
        return unit.animationController->TriggerSpecificAnimation(clip);
    }

    // Replaces only the active controller. Later calls for states, conditions and flashes go to
    // the new one, which ReleaseViews will destroy, so it must not be shared with another unit.
    void SetAnimationController(UnitController& unit, UnitAnimationController* view) override {
        unit.animationController = view;
    }

    void ConditionAdded(UnitController& unit, const DestructibleCondition& condition) override {
        unit.animationController->ConditionAdded(condition);
    }

    void ConditionRemoved(UnitController& unit, const DestructibleCondition& condition) override {
        unit.animationController->ConditionRemoved(condition);
    }

    void Fortified(UnitController& unit) override {
        UnitAnimationController* view = unit.animationController;
        // Only defender animations react to fortifying; a unit with another kind of controller, or
        // with none, is left alone.
        if (dynamic_cast<DefenderAnimationController*>(view)) {
            view->SetNextAnimationState(UnitState::Fortifying);
        }
    }

    void ImpactFlash(UnitController& unit) override { unit.animationController->ImpactFlash(); }

    void ChangedLane(UnitController& unit) override { unit.vfxController->ShrinkAndGrow(false); }

    void Converted(UnitController& unit) override {
        // The model is set up again for the converted unit, this time with no lead-in, before the
        // animation controller is told.
        unit.modelController->Init(unit, 0);
        unit.animationController->OnConverted();
    }

    void ReachedVillage(UnitController& unit) override {
        // The village reached is the opponent's, so the impact plays on the island of the opponent
        // of the unit's player, not on the unit's own side.
        IslandManager::instance()
            ->GetIsland(*unit.player->opponent())
            ->animationController->TriggerLaneImpactEffect(*unit.lane(), unit);
    }

    // Winds down the effects, hit points and model, then undoes a replaced animation controller.
    // Afterwards animationController is the unit's own again, as Bind left it.
    void ReleaseViews(UnitController& unit, bool hasDied) override {
        unit.vfxController->OnUnitRemove();
        // Does nothing when the overlay is already hidden, so ReleaseViews may run before or after
        // HideOverlay.
        RemoveHitPoints(unit);
        unit.modelController->OnRemove(hasDied);
        // The two pointers differ only while a replacement is active. It gets its Die call before
        // being destroyed, and the pointer is then reset so that it does not keep naming a
        // destroyed object. The unit's own controller is neither told to die nor destroyed here.
        if (unit.animationController != unit.basicAnimationController) {
            unit.animationController->Die();
            Destroy(unit.animationController);
            unit.animationController = unit.basicAnimationController;
        }
    }

    void TriggerAbilityVFX(UnitController& unit, const UnitAbility& ability,
                           const UnitList& targets) override {
        unit.vfxController->TriggerAbilityVFX(ability, unit, targets);
    }

    void ShowChainLightning(UnitController& owner, const UnitList& struck) override {
        // The pool may have nothing to give; the lightning is then simply not shown.
        if (const auto lightning = PoolManager::GetPoolable<VFXChainLightningController>()) {
            lightning->Init(owner, struck, nullptr);
        }
    }
};

// Passes scene-wide requests on to the camera, heroes, islands and battle interface. A missing
// hero or pooled effect skips the visual, while the managers themselves must exist by the time a
// method is called.
class SceneViews final : public BattleLooks {
public:
    void Shake(float amount, float time) override {
        InGameCameraController::instance()->Shake(amount, time, 0);
    }

    void AnimateHero(const PlayerController& player, GorathState state) override {
        if (const auto hero = GorathManager::instance()->GetGorath(player)) {
            hero->TriggerAnimation(state);
        }
    }

    void ShowSpawnAnticipation(int laneID, bool isLocalPlayer) override {
        SceneryController::instance()->ShowSpawnAnticipationEffect(laneID, isLocalPlayer);
    }

    float LaneScale(int laneID) const override {
        // The scale is always read from the local player's island, whichever side the caller is
        // interested in.
        const IslandController& island = *SceneryController::instance()->localIsland;
        return island.towerPivots.at(laneID)->localScale().z;
    }

    GameObject* LaneGlow(int laneID) const override {
        const auto& glows = IslandManager::instance()->laneGlows;
        // Null means the lane has no glow: with three glows, IDs 0 to 2 find one and ID 3 gets
        // null. std::ssize is signed, so the comparison with the int ID involves no unsigned
        // conversion.
        return laneID < std::ssize(glows) ? glows[laneID].get() : nullptr;
    }

    bool ShowVillageImpact(int laneID, PlayerController& owner, float impactDelay) override {
        const auto impact = PoolManager::GetPoolable<VillageImpactFX>();
        if (impact) impact->Init(laneID, owner, impactDelay);
        // Tells the caller whether an effect was really started, which is false when the pool had
        // none.
        return impact != nullptr;
    }

    void SetVillageHealthBar(int health, int maxHealth, bool isLocalPlayer, bool isInit) override {
        InterfaceIngameUI::SetVillageHealthBar(health, maxHealth, isLocalPlayer, isInit);
    }

    void ShowVillageHitMarker(bool isLocal, int laneID, int damage) override {
        InterfaceIngameUI::ShowVillageHitMarker(isLocal, laneID, damage);
    }
};

}  // namespace

void UseBattleViews() {
    // The looks are registered by address, so the objects are static and outlive this call.
    // Calling the function again registers the same two objects.
    static UnitViews units;
    static SceneViews scene;
    UnitLooks::Use(&units);
    BattleLooks::Use(&scene);
}

}  // namespace gorath
