/*
 * Turns a unit's state, attack timing and conditions into clip speeds, fades and model scaling.
 * Init either binds this controller to the unit or adds a variant and binds that instead, and
 * Unbind undoes the binding when the unit leaves play. In between, a new state is stored and then
 * acted on, and delayed steps read the stored state again before they strike or return from a
 * special clip. Clip speed is shared by all of these paths: a freeze sets it to 0, so whatever
 * starts a clip must also set its speed.
 */
#include "battle/presentation/units/animation/UnitAnimationController.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "backend/Error.h"
#include "base/Log.h"
#include "base/math/Vector3.h"
#include "base/reflect/Fields.h"
#include "battle/match/session/TimeManager.h"
#include "battle/presentation/units/animation/ArcherAnimationController.h"
#include "battle/presentation/units/animation/BerserkerAnimationController.h"
#include "battle/presentation/units/animation/CommanderAnimationController.h"
#include "battle/presentation/units/animation/DefenderAnimationController.h"
#include "battle/presentation/units/animation/GargoyleAnimationController.h"
#include "battle/presentation/units/animation/HydraAnimationController.h"
#include "battle/presentation/units/animation/MinotaurAnimationController.h"
#include "battle/presentation/units/animation/SandwormAnimationController.h"
#include "battle/presentation/units/effects/AbilityVFXController.h"
#include "battle/presentation/units/effects/FXShieldBotAttackController.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "battle/presentation/units/model/UnitImpactFlashController.h"
#include "battle/presentation/units/model/UnitModelController.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/conditions/DestructibleCondition.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleFreezeCondition.h"
#include "battle/simulation/conditions/DestructibleSpellShieldCondition.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/pools/PoolManager.h"
#include "gamedata/units/AnimControllerType.h"
#include "gamedata/units/UnitData.h"

namespace gorath {
namespace {

// The key under which a strike is scheduled and cancelled; both sides must use the same one.
constexpr std::string_view attackCall = "PlayAttackAnimation";
constexpr float squashSeconds = 0.1f;
constexpr float swallowSeconds = 0.2f;

Ref<UnitAnimationController> AddVariant(GameObject& holder, AnimControllerType type) {
    switch (type) {
        case AnimControllerType::Generic: break;
        case AnimControllerType::Defender:
            return holder.AddComponent<DefenderAnimationController>();
        case AnimControllerType::Minotaur:
            return holder.AddComponent<MinotaurAnimationController>();
        case AnimControllerType::Archer: return holder.AddComponent<ArcherAnimationController>();
        case AnimControllerType::Commander:
            return holder.AddComponent<CommanderAnimationController>();
        case AnimControllerType::Berserker:
            return holder.AddComponent<BerserkerAnimationController>();
        case AnimControllerType::Hydra: return holder.AddComponent<HydraAnimationController>();
        case AnimControllerType::Gargoyle:
            return holder.AddComponent<GargoyleAnimationController>();
        case AnimControllerType::Sandworm:
            return holder.AddComponent<SandwormAnimationController>();
    }
    // Reached for the generic type and for a value that no case names; Init takes null to mean the
    // plain kind.
    return nullptr;
}

}  // namespace

GORATH_REGISTER(UnitAnimationController);

void UnitAnimationController::Init(UnitController& unit) {
    // A variant is never the unit's basic controller, so its call to this method stops at the
    // binding and cannot add a second variant.
    if (unit.basicAnimationController.get() != this) return Bind(unit);
    const UnitData& kind = unit.data();
    if (const auto variant = AddVariant(*unit.modelController->gameObject(), kind.animCtrlType)) {
        unit.SetAnimationController(variant);
        // This controller stays unbound for a life that a variant plays, so only one of the two
        // listens for the unit's removal.
        return variant->Init(unit);
    }
    // A type without a variant of its own plays as the plain kind: set up only in part, the unit
    // would have no clip player, and its first change of state would fail.
    Bind(unit);
    // Only the plain kind gets this far. A variant keeps hasCaptureIdle false and attackVisual
    // null.
    hasCaptureIdle = model().hasIdleCapturePose;
    if (kind.attackVisual == UnitAbility::VisualEffectType::ShieldbotAttack) {
        attackVisual = PoolManager::GetPoolable<FXShieldBotAttackController>();
    }
}

void UnitAnimationController::Bind(UnitController& unit) {
    // Must come first, because model() reaches the active model through this pointer.
    unitController = &unit;
    anim = unit.modelController->GetAnimationComponent();
    state = UnitState::None;
    // The active model's own, for every kind: the first one under the holder may belong to a model
    // that is hidden, with another kind's flash colour.
    flashController = model().GetFlashController();
    if (flashController) flashController->Init(unit);
    // The model's last life may have ended frozen.
    SetAllClipSpeed(1);
    unit.OnRemove.Connect(this, &UnitAnimationController::Unbind);
}

void UnitAnimationController::Unbind() {
    unitController->OnRemove.Disconnect(this, &UnitAnimationController::Unbind);
    // Nothing that is pending may reach the object's next life.
    StopAllTasks();
    // Scheduled strikes are cancelled by key, apart from the tasks.
    CancelAttack();
    // A squash stopped halfway never reaches the line that clears this, and the next life would
    // then refuse every lane change animation.
    isDoingLaneScaling = false;
    // Runs last, with unitController still set, so that an override can disconnect its own
    // handlers from the unit.
    OnRemove();
}

void UnitAnimationController::OnRemove() {
    if (attackVisual) attackVisual->ReturnToPool();
    // Cleared so that a later life of another kind does not show an effect that is back in the
    // pool.
    attackVisual = nullptr;
}

void UnitAnimationController::Die() {
    // Tasks stop before the scale is reset; a squash or swallow still waiting could otherwise wake
    // and shrink the model again.
    StopAllTasks();
    model().ResetScale();
}

void UnitAnimationController::SetNextAnimationState(UnitState newState) {
    // Stored before the clip is chosen, since the choice reads it. It is kept even when a freeze
    // stops the clip from starting.
    state = newState;
    TriggerNextAnimation();
}

void UnitAnimationController::TriggerNextAnimation() {
    // Comes before the freeze check, so a frozen unit also drops the strike planned for its
    // previous state.
    CancelAttack();
    if (HoldIfFrozen()) return;
    switch (state) {
        case UnitState::Idle: return Resume("idle", slowFade);
        case UnitState::Move: return Resume("run");
        case UnitState::Attack: return SynchroniseAttack();
        case UnitState::Capturing:
            Resume("capture");
            if (hasCaptureIdle)
                StartTask(CoPlayAnimationAfterDelay("captureidle", LengthOf("capture"), 0.1f));
            return;
        default: return;
    }
}

void UnitAnimationController::SynchroniseAttack() {
    const float remaining = SecondsUntilAttack();
    if (remaining <= 0) return PlayAttackAnimation();
    SetSpeed({attackClip()}, 1);
    // With a clip of 1 second and 0.4 left, the clip jumps to 0.6 and reaches its end just as the
    // attack starts. The fade takes 0.39, so it is complete before the strike rewinds the clip.
    SetTime(attackClip(), LengthOf(attackClip()) - remaining);
    FadeTo(attackClip(), remaining - 0.01f);
    ScheduleAttack(remaining);
}

void UnitAnimationController::ScheduleAttack(float delay) {
    // Runs under a key rather than as a task, so a new state or a special clip can cancel the
    // strike and leave other delayed steps alone.
    CallLater(attackCall, delay, [this] {
        // A unit that was called away meanwhile would march on in its striking pose.
        if (state == UnitState::Attack) PlayAttackAnimation();
    });
}

void UnitAnimationController::CancelAttack() {
    CancelCalls(attackCall);
}

float UnitAnimationController::SecondsUntilAttack() const {
    // Negative once the start has passed, which makes the caller strike at once. The clock
    // readings are subtracted before the result is narrowed to float.
    return static_cast<float>(unitController->attackStartTime - TimeManager::networkTime());
}

void UnitAnimationController::PlayAttackAnimation() {
    // Checked again here because a freeze may have begun between the wind-up and the scheduled
    // strike.
    if (unitController->isFrozen()) return;
    const float attacksPerSecond = unitController->GetStat(DestructibleStatType::AttackSpeed);
    // Stretches or squeezes the clip to one attack interval: a clip of 1.5 seconds at 2 attacks
    // per second runs at speed 3 and lasts 0.5 seconds.
    SetSpeed({attackClip()}, LengthOf(attackClip()) * attacksPerSecond);
    SetTime(attackClip(), 0);
    anim->Play(attackClip());
    DoAttackVFX();
}

void UnitAnimationController::DoAttackVFX() {
    if (attackVisual) attackVisual->Init(*unitController);
}

double UnitAnimationController::TriggerSpecificAnimation(const std::string& clipName) {
    if (!anim->FindState(clipName)) {
        Log::Error("Cannot play Special Animation " + clipName + " for unit " +
                   unitController->unitReferenceName());
        // Zero tells the caller that nothing holds the unit, and the running clip and planned
        // strike stay as they were.
        return 0;
    }
    CancelAttack();
    // At speed 1 the clip's length equals its playing time, which both the return to the state's
    // clip and the returned value rely on.
    SetSpeed({clipName}, 1);
    FadeTo(clipName, slowFade);
    StartTask(AfterSpecial(LengthOf(clipName)));
    return LengthOf(clipName);
}

Task UnitAnimationController::AfterSpecial(float length) {
    co_await Seconds(length);
    // The special clip replaced the state's own, and with no change of state nothing else would
    // bring that back. The state is read after the wait, so a unit that began to move meanwhile
    // runs on.
    if (state == UnitState::Idle || state == UnitState::Move) TriggerNextAnimation();
}

void UnitAnimationController::ConditionAdded(const DestructibleCondition& condition) {
    // Speed 0 holds the current pose, since each clip keeps its time.
    if (condition.Is<DestructibleFreezeCondition>()) SetAllClipSpeed(0);
}

void UnitAnimationController::ConditionRemoved(const DestructibleCondition& condition) {
    if (condition.Is<DestructibleFreezeCondition>()) {
        OnFreezeRemoved();
        // One that stood when it froze may go on standing, and then no new state starts its clip.
        if (IsThawing()) SetSpeed({"idle", "fortify", "idle_fortified"}, 1);
    } else if (const auto* change = condition.As<DestructibleStatCondition>()) {
        // A stat change that ends is passed on by type, so that a subclass can restore clips of
        // its own.
        OnStatRestored(change->statType);
    }
}

void UnitAnimationController::OnFreezeRemoved() {
    // A unit that froze on the march may keep its state, so its clip has to be set going here.
    // Names that the model lacks are skipped, which lets one list serve several kinds.
    if (IsThawing()) SetSpeed({"charge", "run"}, 1);
}

void UnitAnimationController::OnStatRestored(DestructibleStatType statType) {
    // Drops the speed worked out from the changed stat; the next strike computes it afresh.
    if (statType == DestructibleStatType::AttackSpeed) SetSpeed({attackClip()}, 1);
}

bool UnitAnimationController::HoldIfFrozen() {
    if (!unitController->isFrozen()) return false;
    // The caller returns without starting a clip, so the clips likely to be showing are stopped
    // here.
    if (const ClipState* resting = anim->defaultState()) SetSpeed({resting->name, attackClip()}, 0);
    return true;
}

bool UnitAnimationController::IsThawing() const {
    return !unitController->isFrozen() ||
           unitController->conditions().GetCondition<DestructibleSpellShieldCondition>();
}

bool UnitAnimationController::isFortified() const {
    return unitController->behaviourController->isFortified;
}

void UnitAnimationController::ShelteringChanged(bool isSheltered) {
    if (!flashController) return;
    isSheltered ? flashController->ExitFade() : flashController->IntroFade();
}

void UnitAnimationController::ImpactFlash() {
    if (flashController) flashController->ImpactFlash();
}

void UnitAnimationController::DoChangeLaneAnimation() {
    // A second squash would run its tweens against the first on the same transform, so requests
    // during one are dropped.
    if (model().isTempUnit || unitController->isDying || isDoingLaneScaling) return;
    StartTask(SquashForLaneChange());
}

Task UnitAnimationController::SquashForLaneChange() {
    const Vector3 full = model().startModelScale;
    isDoingLaneScaling = true;
    flashController->DoChangeLaneColoring();
    // The steps add up to 0.4 seconds: wait until 0.1, flatten until 0.2, stay flat until 0.3, and
    // rise until 0.4. The second wait is double because it covers both the flattening and the
    // pause.
    co_await Seconds(squashSeconds);
    Tween::On(model().transform(), squashSeconds).LocalScale({full.x, 0, full.z});
    co_await Seconds(2 * squashSeconds);
    Tween::On(model().transform(), squashSeconds).LocalScale(full);
    co_await Seconds(squashSeconds);
    // Ends on the model's own reset rather than on the last value that the tween wrote.
    model().ResetScale();
    isDoingLaneScaling = false;
}

void UnitAnimationController::DoGetEatenAnimation(float delay) {
    StartTask(GetEaten(delay));
}

// Only a unit that the eater really holds vanishes, and it comes back when it is let go: a worm
// reaches for every enemy in its colliders but swallows one, and a victim whose eater dies or
// changes lane is not eaten at all. Shrinking them all for good would leave units fighting unseen.
Task UnitAnimationController::GetEaten(float delay) {
    // Asked anew at each call, because the hold can begin during the delay and end in any later
    // frame.
    const auto isHeld = [this] { return unitController->behaviourController->battleDisabled; };
    // The sandworm passes 1.1 times its own delay: with the default 0.9 that is 0.99 seconds,
    // shortly after it surfaces.
    co_await Seconds(delay);
    if (!isHeld()) co_return;
    DoStopBeingEatenAnimaton();
    while (isHeld()) co_await NextFrame();
    model().ResetScaleWithEasing();
}

void UnitAnimationController::DoStopBeingEatenAnimaton() {
    Tween::On(model().transform(), swallowSeconds).LocalScale(Vector3::zero);
}

void UnitAnimationController::FadeTo(std::string_view clip, float seconds) {
    // Leaves speed and time alone, so callers set both beforehand.
    anim->CrossFade(clip, seconds);
}

void UnitAnimationController::FadeFromStart(std::string_view clip, float seconds) {
    // Resume alone would continue from wherever the clip last stood.
    SetTime(clip, 0);
    Resume(clip, seconds);
}

void UnitAnimationController::Resume(std::string_view clip, float seconds) {
    // Every clip that a state starts gets its speed back: a freeze stops them all, and its end
    // restores only a few, so a unit would otherwise stand or capture stock-still ever after.
    SetSpeed({clip}, unitController->isFrozen() ? 0 : 1);
    FadeTo(clip, seconds);
}

Task UnitAnimationController::CoPlayAnimationAfterDelay(std::string name, float delay,
                                                        float crossFadeDur) {
    // The name is held by value because this wait outlasts the call, and a view of the caller's
    // string could dangle by then.
    co_await Seconds(delay);
    Resume(name, crossFadeDur);
}

Task UnitAnimationController::WaitAndPlayAnimation(std::string name, float delay,
                                                   UnitState allowedState, float fade) {
    co_await Seconds(delay);
    if (state == allowedState) Resume(name, fade);
}

void UnitAnimationController::SetSpeed(std::initializer_list<std::string_view> clips, float speed) {
    for (const std::string_view name : clips) {
        if (ClipState* clip = anim->FindState(name)) clip->speed = speed;
    }
}

void UnitAnimationController::SetAllClipSpeed(float speed) {
    // Taken by reference, so the player's own states change and not copies.
    for (ClipState& clip : anim->states()) clip.speed = speed;
}

void UnitAnimationController::SetTime(std::string_view clip, float time) {
    if (ClipState* found = anim->FindState(clip)) found->time = time;
}

float UnitAnimationController::LengthOf(std::string_view clip) const {
    const ClipState* found = anim->FindState(clip);
    // Unscaled by speed: a clip running at 2 is over in half this time. A missing clip counts as
    // 0, so a step timed by it follows without a wait.
    return found ? found->length() : 0;
}

ModelInfo& UnitAnimationController::model() const {
    // Looked up at each call, so a change of active model is followed. Needs a bound unit.
    return *unitController->modelController->activeModel;
}

}  // namespace gorath
