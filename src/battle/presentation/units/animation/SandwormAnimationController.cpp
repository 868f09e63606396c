#include "battle/presentation/units/animation/SandwormAnimationController.h"

#include <string>
#include <utility>

#include "base/reflect/Fields.h"
#include "battle/presentation/units/attachments/GenericUnitVisual.h"
#include "battle/presentation/units/effects/SandwormCraterFXController.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "battle/presentation/units/model/UnitModelController.h"
#include "battle/simulation/stats/DestructibleStatType.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitState.h"
#include "battle/simulation/units/UnitTarget.h"
#include "engine/animation/ClipPlayer.h"
#include "foundation/pools/PoolManager.h"

namespace gorath {
namespace {

constexpr float chainFade = 0.1f;

}  // namespace

GORATH_REGISTER(SandwormAnimationController);

void SandwormAnimationController::Describe(Fields<SandwormAnimationController>& fields) {
    fields.Base<UnitAnimationController>();
    fields.Add("preAttackDelay", &SandwormAnimationController::preAttackDelay);
}

void SandwormAnimationController::Awake() {
    preAttackWaitTime = Seconds(preAttackDelay);
}

void SandwormAnimationController::Init(UnitController& unit) {
    UnitAnimationController::Init(unit);
    particleVisuals = model().genericUnitVisual;
    justSpawned = true;
    SetSpeed({"attackout", "captureout"}, customSpeed);
    unitController->OnLaneChange.Connect(this, &SandwormAnimationController::OnChangeLane);
    StartTask(WatchMeals());
}

void SandwormAnimationController::OnRemove() {
    unitController->OnLaneChange.Disconnect(this, &SandwormAnimationController::OnChangeLane);
}

void SandwormAnimationController::OnChangeLane() {
    justSpawned = true;
    // Left set, they would close a capture or a meal from the old lane at the next march but one.
    wasJustCapturing = wasJustEating = false;
    // The meal ends with the lane change, and the victim is whole again at once.
    if (unitTarget && !unitTarget->isInPool) unitTarget->modelController->activeModel->ResetScale();
}

void SandwormAnimationController::TriggerNextAnimation() {
    if (HoldIfFrozen()) return;
    if (state == UnitState::Move) Burrow();
    if (state == UnitState::Capturing) SurfaceToCapture();
}

void SandwormAnimationController::Burrow() {
    SetSpeed({"run"}, 1);
    if (std::exchange(justSpawned, false)) {
        anim->Play("run");
    } else if (std::exchange(wasJustCapturing, false)) {
        FadeTo("captureout", quickFade);
        StartTask(CoPlayAnimationAfterDelay("run", LengthOf("captureout") - 0.22f, chainFade));
    } else if (std::exchange(wasJustEating, false)) {
        anim->Play("attackout");
        StartTask(CoPlayAnimationAfterDelay("run", LengthOf("attackout") / customSpeed, chainFade));
    }
    // In every march, not only after a capture or a meal: a swallow that found nothing to surface
    // for would otherwise leave the worm burrowing without its trail for the rest of its life.
    ShowTrail(!hasMeal);
}

void SandwormAnimationController::SurfaceToCapture() {
    wasJustCapturing = true;
    ShowTrail(false);
    Resume("capturein");
    ShowCraterFX();
    // Only while it still captures: a worm that went under meanwhile must not rise into the pose.
    StartTask(WaitAndPlayAnimation("captureidle", LengthOf("capturein"), state, chainFade));
}

double SandwormAnimationController::TriggerSpecificAnimation(const std::string&) {
    if (!unitController->behaviourController->isUnderground) return 0;
    Swallow();
    return preAttackDelay;
}

// Only the master is told when a meal begins, and nobody when it ends. But every peer sees that an
// eater has no attack while it lasts.
Task SandwormAnimationController::WatchMeals() {
    while (true) {
        co_await NextFrame();
        const bool isEating =
            unitController->behaviourController->attackType == UnitAttackType::None;
        if (isEating && !hasMeal) Swallow();
        if (!isEating && hasMeal) EndMeal();
    }
}

void SandwormAnimationController::EndMeal() {
    hasMeal = false;
    surfacing.Stop();
    if (state == UnitState::Move) TriggerNextAnimation();
}

void SandwormAnimationController::Swallow() {
    hasMeal = true;
    ShowTrail(false);
    SetSpeed({"attackin"}, 1);
    for (const UnitTarget& target : unitController->targets) {
        const Ref<UnitController> victim = target.unitController;
        if (!victim || victim->playerID() == unitController->playerID()) continue;
        unitTarget = victim;
        victim->animationController->DoGetEatenAnimation(preAttackDelay * 1.1f);
    }
    surfacing.Stop();
    surfacing = StartTask(SurfaceToEat());
}

Task SandwormAnimationController::SurfaceToEat() {
    co_await preAttackWaitTime;
    if (HasPrey()) {
        anim->Play("attackin");
        ShowCraterFX();
        wasJustEating = true;
    }
    co_await Seconds(LengthOf("attackin"));
    if (HasPrey()) anim->Play("attackidle");
}

void SandwormAnimationController::Die() {
    UnitAnimationController::Die();
    if (unitTarget && !unitTarget->isInPool)
        unitTarget->modelController->activeModel->ResetScaleWithEasing();
}

void SandwormAnimationController::ForceStopDigestAnimation() {
    anim->Play("attackout");
}

Task SandwormAnimationController::WaitAndCheckForTargetDead(Ref<UnitController> target) {
    while (target && !target->isInPool) co_await NextFrame();
    ForceStopDigestAnimation();
}

void SandwormAnimationController::OnFreezeRemoved() {
    if (IsThawing()) SetAllClipSpeed(1);
}

void SandwormAnimationController::OnStatRestored(DestructibleStatType statType) {
    if (statType != DestructibleStatType::AttackSpeed) return;
    SetSpeed({"attackin", "attackidle", "attackout"}, 1);
}

void SandwormAnimationController::ShowCraterFX() {
    if (const auto crater = PoolManager::GetPoolable<SandwormCraterFXController>()) {
        crater->Init(*unitController);
    }
}

void SandwormAnimationController::ShowTrail(bool on) {
    if (!particleVisuals) return;
    on ? particleVisuals->Play() : particleVisuals->Stop();
}

bool SandwormAnimationController::HasPrey() const {
    if (unitController->targets.empty()) return false;
    const Ref<UnitController> first = unitController->targets.front().unitController;
    return first && !first->isInPool;
}

}  // namespace gorath
