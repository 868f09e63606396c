#pragma once

#include <string>

#include "battle/simulation/units/UnitList.h"
#include "battle/simulation/units/UnitState.h"

namespace gorath {

class DestructibleCondition;
class Transform;
class UnitAnimationController;
class UnitController;
struct UnitAbility;

/// What a unit shows of itself: its model, clips, condition effects and overlay. The simulation
/// decides and calls these; what shows the battle implements them and is handed to `Use` when the
/// battle is assembled. The unit's view fields (`modelController` and the rest) are declared by the
/// unit but filled and followed only here, so the simulation builds without the views.
///
/// The default does nothing: a unit without looks walks, fights and dies unseen, and its clips last
/// no time.
class UnitLooks {
public:
    virtual ~UnitLooks() = default;

    /// The looks in use; never null.
    static UnitLooks& current();
    /// Null restores the default.
    static void Use(UnitLooks* looks);

    /// Finds the unit's views among its children and stores them in its view fields.
    virtual void Bind(UnitController& /*unit*/) {}
    /// Once per object, before its first life.
    virtual void InitConditionEffects(UnitController& /*unit*/) {}
    /// Shows the model of the unit's kind, grown over `leadIn` seconds, and binds its clips.
    virtual void InitModel(UnitController& /*unit*/, float /*leadIn*/) {}
    virtual void InitAnimation(UnitController& /*unit*/) {}
    /// Collects the model variants under the unit's model holder, hiding them.
    virtual void LocateModels(UnitController& /*unit*/) {}
    /// Where the models of a hero's units are put; the unit's own transform without looks.
    virtual Transform* ModelRoot(UnitController& unit);
    virtual float GetClipLength(UnitController& /*unit*/, const std::string& /*clip*/) const {
        return 0;
    }

    /// The overlay over the unit, and the developers' name label, while it is in play.
    virtual void ShowOverlay(UnitController& /*unit*/) {}
    virtual void HideOverlay(UnitController& /*unit*/) {}
    /// Each frame.
    virtual void StepOverlay(UnitController& /*unit*/) {}
    virtual void UpdateHitPoints(UnitController& /*unit*/, int /*current*/, int /*max*/) {}
    virtual void RemoveHitPoints(UnitController& /*unit*/) {}
    virtual void ScaleOverlayToLane(UnitController& /*unit*/) {}

    /// Each physics step: the sustain effects follow the unit's conditions and the auras.
    virtual void StepConditionEffects(UnitController& /*unit*/) {}
    virtual void ShelteringChanged(UnitController& /*unit*/, bool /*sheltered*/) {}
    virtual void SetNextAnimationState(UnitController& /*unit*/, UnitState /*state*/) {}
    /// Plays a clip of the unit's model and gives its length in seconds.
    virtual double TriggerSpecificAnimation(UnitController& /*unit*/, const std::string& /*clip*/) {
        return 0;
    }
    /// A kind's own animation view takes the place of the unit's basic one.
    virtual void SetAnimationController(UnitController& /*unit*/,
                                        UnitAnimationController* /*view*/) {}
    virtual void ConditionAdded(UnitController& /*unit*/, const DestructibleCondition& /*c*/) {}
    virtual void ConditionRemoved(UnitController& /*unit*/, const DestructibleCondition& /*c*/) {}
    /// The unit has fortified: a defender's view shows it.
    virtual void Fortified(UnitController& /*unit*/) {}
    virtual void ImpactFlash(UnitController& /*unit*/) {}
    /// The unit has been put on another lane.
    virtual void ChangedLane(UnitController& /*unit*/) {}
    /// The unit's owner has changed.
    virtual void Converted(UnitController& /*unit*/) {}
    /// The unit has reached the enemy village: that island's impact on the unit's lane.
    virtual void ReachedVillage(UnitController& /*unit*/) {}
    /// Hides the unit's views and gives its animation view back, as the unit leaves play.
    virtual void ReleaseViews(UnitController& /*unit*/, bool /*hasDied*/) {}

    virtual void TriggerAbilityVFX(UnitController& /*unit*/, const UnitAbility& /*ability*/,
                                   const UnitList& /*targets*/) {}
    /// Lightning from `owner` through `struck`, in order.
    virtual void ShowChainLightning(UnitController& /*owner*/, const UnitList& /*struck*/) {}
};

}  // namespace gorath
