/*
 * Animates a cannon that leans towards the side that holds it, with a glow that fills as it leans.
 * Captures, ownership changes and neutralizing turn the pivots through tweens, and each first
 * stops the turns still running so that two never pull on one pivot. During a capture the glow is
 * worked out from the tower's current angle. Attacks and overcharges run beside this, with timed
 * tasks and calls that switch their renderers off again. Init must come before these calls, since
 * it supplies the cannon and the glow materials.
 */
#include "battle/presentation/scenery/towers/CannonAnimationController.h"

#include <cmath>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/presentation/scenery/towers/CannonTrailController.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace gorath {
namespace {

// Degrees about Z. The sign carries the side: 60 is the local player, -60 the remote one, and 0 is
// neutral.
constexpr float fullTilt = 60;
// A new owner within this time keeps the cannon from swinging back to neutral.
constexpr float neutralizeDelay = 0.8f;
constexpr float chargeSeconds = 5.3f;

float TiltFor(bool isLocal) {
    return isLocal ? fullTilt : -fullTilt;
}

}  // namespace

GORATH_REGISTER(CannonAnimationController);

void CannonAnimationController::Describe(Fields<CannonAnimationController>& fields) {
    fields.Base<Component>();
    fields.Add("towerPivot", &CannonAnimationController::towerPivot);
    fields.Add("boltPivot", &CannonAnimationController::boltPivot);
    fields.Add("easingCurveNormal", &CannonAnimationController::easingCurveNormal);
    fields.Add("easingCurveFromNeutral", &CannonAnimationController::easingCurveFromNeutral);
    fields.Add("duration", &CannonAnimationController::duration);
    fields.Add("glowAnim", &CannonAnimationController::glowAnim);
    fields.Add("localMat", &CannonAnimationController::localMat);
    fields.Add("remoteMat", &CannonAnimationController::remoteMat);
    fields.Add("fullGlow", &CannonAnimationController::fullGlow);
    fields.Add("cannonAnim", &CannonAnimationController::cannonAnim);
    fields.Add("_muzzleFlashAnim", &CannonAnimationController::_muzzleFlashAnim);
    fields.Add("_muzzleFlashGO", &CannonAnimationController::_muzzleFlashGO);
    fields.Add("overchargeAnim", &CannonAnimationController::overchargeAnim);
    fields.Add("overChargeRenderers", &CannonAnimationController::overChargeRenderers);
}

void CannonAnimationController::Awake() {
    ToggleChargeRenderers(false);
}

void CannonAnimationController::Start() {
    _muzzleFlashGO->SetActive(false);
    // A missing trail is only reported; ShowAttack then goes on without it.
    cannonTrailController = FindComponent<CannonTrailController>();
    if (!cannonTrailController) {
        Log::Error("Could not find cannon trail controller. It should be under the cannon manager");
    }
}

// The glow may be null, in which case SetGlow does nothing. An animator already set in the fields
// is kept over the one found on the glow.
void CannonAnimationController::Init(CannonController& cannon, Renderer* glow) {
    cannonController = &cannon;
    glowRenderer = glow;
    if (!glowAnim && glow) glowAnim = glow->GetComponent<Animator>();
    dirtyLocalMat = localMat->Clone();
    dirtyRemoteMat = remoteMat->Clone();
    // Wears its own copy from the start, so that emptying the glow never writes to the material
    // of the template.
    SetGlow(true, 0);
}

// A world rotation that keeps the tower's X and Y and replaces only Z. The bolt pivot uses it as
// well, so both pivots share one heading.
Quaternion CannonAnimationController::Tilted(float degrees) const {
    const Vector3 angles = towerPivot->eulerAngles();
    return Quaternion::Euler({angles.x, angles.y, degrees});
}

// The goal is a world rotation but the tween works in local space, so the parent's rotation is
// taken out first. The pivot must have a parent.
TweenOf<Transform> CannonAnimationController::Turn(Transform& pivot, float degrees,
                                                   float seconds) const {
    return Tween::On(&pivot, seconds)
        .LocalRotation(pivot.parent()->rotation().inverse() * Tilted(degrees));
}

void CannonAnimationController::StopTurning() {
    Tween::KillAll(towerPivot);
    Tween::KillAll(boltPivot);
}

// Swings from the present owner's side, or from upright if there is none, to the capturer's side
// in the given time. When the remote player takes a local cannon it goes from 60 to -60, so the
// glow drains until halfway and then fills in the other colour.
void CannonAnimationController::ShowCapturing(float time, UnitController& capturingUnit) {
    // Also ends a waiting CoNeutralize, which would otherwise pull the cannon upright in the
    // middle of a capture.
    StopAllTasks();
    StopTurning();
    const Ref<PlayerController> owner = cannonController->cannonOwner;
    const Quaternion from = Tilted(owner ? TiltFor(owner->isLocalPlayer()) : 0);
    towerPivot->SetRotation(from);
    boltPivot->SetRotation(from);

    const float to = TiltFor(capturingUnit.isLocalPlayer());
    // Only the tower's turn updates the glow, because UpdateGlow reads the tower's angle.
    Turn(*towerPivot, to, time).OnUpdate([this](float) { UpdateGlow(); });
    Turn(*boltPivot, to, time);
}

void CannonAnimationController::SetOwner(bool isLocalPlayer, bool /*isSpell*/) {
    StopAllTasks();
    StopTurning();
    ToggleChargeRenderers(false);
    // Angles read from 0 up to 360, so a remote lean of -60 shows as 300 and is not taken for
    // neutral.
    const bool isNeutral = towerPivot->eulerAngles().z < 2;
    Turn(*towerPivot, TiltFor(isLocalPlayer), duration)
        .Eased(isNeutral ? easingCurveFromNeutral : easingCurveNormal);
    // After an interrupted capture nobody else refills the owner's glow.
    const Ref<PlayerController> owner = cannonController->cannonOwner;
    if (owner && owner->isLocalPlayer() == isLocalPlayer) HardSetFullGlow(isLocalPlayer);
}

// Brings the angle into the range from -180 to 180, then takes the side from its sign and the fill
// from its size. An angle of 330 becomes -30, which is the remote colour at half glow.
void CannonAnimationController::UpdateGlow() {
    const float angle = towerPivot->eulerAngles().z;
    const float tilt = angle > 180 ? angle - 360 : angle;
    SetGlow(tilt > 0, std::abs(tilt) / fullTilt);
}

void CannonAnimationController::HardSetFullGlow(bool isLocal) {
    SetGlow(isLocal, 1);
}

// The share runs from 0, empty, to 1, full, and slides the texture sideways by that part of
// fullGlow. Only this cannon's own copies of the materials are written to.
void CannonAnimationController::SetGlow(bool isLocal, float share) {
    if (!glowRenderer) return;
    const std::shared_ptr<Material>& material = isLocal ? dirtyLocalMat : dirtyRemoteMat;
    if (glowRenderer->sharedMaterial() != material) glowRenderer->SetMaterial(material);
    material->SetMainTextureOffset({fullGlow * share, 0});
}

void CannonAnimationController::ShowNeutralized() {
    // Restarts the wait, so that two neutralizing tasks never run side by side.
    coroutineNeutralize.Stop();
    coroutineNeutralize = StartTask(CoNeutralize());
}

Task CannonAnimationController::CoNeutralize() {
    // Counts down frame by frame instead of in one long wait, so that a new owner is noticed at
    // once and the cannon is left to the turn that owner started.
    for (float left = neutralizeDelay; left > 0; left -= Time::deltaTime()) {
        co_await NextFrame();
        if (cannonController->cannonOwner) co_return;
    }
    StopTurning();
    ToggleChargeRenderers(false);
    for (Transform* pivot : {towerPivot, boltPivot}) Turn(*pivot, 0, 0.25f).Eased(Ease::BounceOut);
    // Empties the glow in the colour it has; the next owner's turn chooses the side.
    if (glowRenderer) glowRenderer->sharedMaterial()->SetMainTextureOffset({0, 0});
}

void CannonAnimationController::ShowAttack() {
    cannonAnim->Play();
    if (cannonTrailController) cannonTrailController->Activate(*cannonController);
    // The task of an earlier shot would otherwise hide the flash in the middle of the new one.
    CancelMuzzleFlash();
    _muzzleFlashRoutine = StartTask(CoMuzzleFlash());
}

// The flash is asked to end after 1.5 seconds, and its object stays on for another half second so
// that the ending can be seen.
Task CannonAnimationController::CoMuzzleFlash() {
    co_await NextFrame();
    _muzzleFlashGO->SetActive(true);
    _muzzleFlashAnim->SetTrigger("ActivateImmediately");
    co_await Seconds(1.5f);
    EndMuzzleFlash();
    co_await Seconds(0.5f);
    _muzzleFlashGO->SetActive(false);
}

void CannonAnimationController::CancelMuzzleFlash() {
    if (!_muzzleFlashRoutine) return;
    _muzzleFlashRoutine.Stop();
    _muzzleFlashGO->SetActive(true);
    EndMuzzleFlash();
}

void CannonAnimationController::EndMuzzleFlash() {
    // A flash that is not in its active state gets no trigger.
    if (_muzzleFlashAnim->currentState().IsTag("Active")) {
        _muzzleFlashAnim->SetTrigger("DeactivateImmediately");
    }
}

void CannonAnimationController::StartOverCharge() {
    ToggleChargeRenderers(true);
    overchargeAnim->SetTrigger("overcharge");
    // The call is named so that CancelOverCharge can withdraw it.
    CallLater("EndCharge", chargeSeconds, [this] { ToggleChargeRenderers(false); });
}

void CannonAnimationController::CancelOverCharge() {
    if (glowAnim) glowAnim->SetTrigger("Stop");
    // The pending hide of a cancelled charge would otherwise cut the next charge short.
    CancelCalls("EndCharge");
    ToggleChargeRenderers(false);
    CancelMuzzleFlash();
}

void CannonAnimationController::ToggleChargeRenderers(bool on) {
    for (Renderer* renderer : overChargeRenderers) renderer->SetEnabled(on);
}

// Blends from start to end by the curve's value: from 60 to -60, a curve value of 0.5 gives 0. A
// curve that leaves the range from 0 to 1 overshoots the ends.
float CannonAnimationController::FloatRot(float start, float end, float value, const Curve& curve) {
    return start + (end - start) * curve.Evaluate(value);
}

Task CannonAnimationController::RotateZValue(Ref<Transform> transform, Curve curve, float duration,
                                             float end) {
    const Vector3 angles = transform->eulerAngles();
    // Each frame adds its share of the duration: at 0.02 seconds a frame and a duration of 0.5, t
    // grows by 0.04.
    for (float t = 0; t < 1; t += Time::deltaTime() / duration) {
        transform->SetEulerAngles({angles.x, angles.y, FloatRot(angles.z, end, t, curve)});
        co_await NextFrame();
    }
    // The loop stops once t reaches 1 without drawing that step, so the exact end angle is set
    // here.
    transform->SetEulerAngles({angles.x, angles.y, end});
}

// Previews a change from the local to the remote side: both pivots jump to 60 and swing to -60,
// with the remote glow full from the start. The cannon's real owner is neither read nor changed.
void CannonAnimationController::DebugSetOwner() {
    StopTurning();
    for (Transform* pivot : {towerPivot, boltPivot}) {
        pivot->SetRotation(Tilted(fullTilt));
        Turn(*pivot, -fullTilt, duration).Eased(easingCurveNormal);
    }
    HardSetFullGlow(false);
}

}  // namespace gorath
