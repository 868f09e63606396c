#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "battle/simulation/stats/DestructibleStatType.h"
#include "battle/simulation/units/UnitState.h"
#include "engine/scene/Component.h"

namespace gorath {

class AbilityVFXController;
class ClipPlayer;
class DestructibleCondition;
class ModelInfo;
class UnitController;
class UnitImpactFlashController;

/// Plays a unit's clips from its state and conditions.
///
/// Every unit object has one of exactly this class. For a kind with manners of its own, `Init` adds
/// a subclass beside it, which takes over for that one life.
class UnitAnimationController : public Component {
public:
    /// On the unit's own controller: picks the variant for this life and hands the unit to it. On a
    /// variant: the steps that every kind shares, which its override follows with its own.
    virtual void Init(UnitController& unit);
    virtual void SetNextAnimationState(UnitState newState);
    /// Plays an ability's clip once. Returns for how many seconds that holds the unit still.
    virtual double TriggerSpecificAnimation(const std::string& clipName);
    virtual void OnTargetUnitKilled() {}
    virtual void OnConverted() {}
    /// The last call that a subclass gets.
    virtual void Die();
    virtual void ConditionAdded(const DestructibleCondition& condition);
    virtual void ConditionRemoved(const DestructibleCondition& condition);

    void ShelteringChanged(bool isSheltered);
    void ImpactFlash();
    /// Squashes the model flat and back.
    virtual void DoChangeLaneAnimation();
    /// If an eater holds the unit after `delay`, its model is gone for as long as that lasts.
    void DoGetEatenAnimation(float delay);
    /// Shrinks the model to nothing.
    void DoStopBeingEatenAnimaton();
    Ref<ClipPlayer> GetAnimationComponent() const { return anim; }
    /// The models come with the unit's template; there is nothing to prepare.
    void PrePareVisuals() {}

    UnitState state = UnitState::None;
    Ref<UnitImpactFlashController> flashController;

protected:
    static constexpr float quickFade = 0.2f;
    static constexpr float slowFade = 0.3f;

    /// The unit has left play.
    virtual void OnRemove();
    virtual void TriggerNextAnimation();
    /// One attack cycle, which lasts the unit's attack interval.
    virtual void PlayAttackAnimation();
    /// Shows the attack's own effect anew, for the kinds that have one.
    virtual void DoAttackVFX();
    virtual std::string_view attackClip() const { return "attack"; }
    /// A freeze has been removed, though another may remain.
    virtual void OnFreezeRemoved();
    virtual void OnStatRestored(DestructibleStatType statType);

    /// Winds up so that the attack clip ends when the attack starts, and then plays a cycle.
    void SynchroniseAttack();
    void ScheduleAttack(float delay);
    void CancelAttack();
    float SecondsUntilAttack() const;
    /// For a frozen unit: stops the default clip and the attack, and returns true.
    bool HoldIfFrozen();
    /// No freeze is left, or a spell shield is about to lift it.
    bool IsThawing() const;
    bool isFortified() const;

    void FadeTo(std::string_view clip, float seconds);
    void FadeFromStart(std::string_view clip, float seconds);
    /// Fades to a clip at its normal speed, or held still while the unit is frozen.
    void Resume(std::string_view clip, float seconds = quickFade);
    Task CoPlayAnimationAfterDelay(std::string name, float delay, float crossFadeDur);
    /// The same, unless the unit has left `allowedState` by then.
    Task WaitAndPlayAnimation(std::string name, float delay, UnitState allowedState, float fade);

    // These pass over a clip that the model lacks.
    void SetSpeed(std::initializer_list<std::string_view> clips, float speed);
    void SetAllClipSpeed(float speed);
    void SetTime(std::string_view clip, float time);
    float LengthOf(std::string_view clip) const;

    ModelInfo& model() const;

    Ref<UnitController> unitController;
    Ref<ClipPlayer> anim;

private:
    void Bind(UnitController& unit);
    void Unbind();
    Task AfterSpecial(float length);
    Task SquashForLaneChange();
    Task GetEaten(float delay);

    /// Shown anew with each attack.
    Ref<AbilityVFXController> attackVisual;
    bool hasCaptureIdle = false;
    bool isDoingLaneScaling = false;
};

}  // namespace gorath
