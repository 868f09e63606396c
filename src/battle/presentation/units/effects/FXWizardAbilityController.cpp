/*
 * Flies a bolt along a curve to a point above the enemy village's entrance and plays a burst
 * there. Show places and turns the effect, plans the points, and starts three things that share
 * one flight time: a tween that moves the bolt, Roll, which turns it, and Burst, which waits out
 * the flight and ends in CleanUp. Path picks the kind of curve from the number of points.
 * ResetPoolable does the tidying for a flight cut short, and also stops the tween.
 */
#include "battle/presentation/units/effects/FXWizardAbilityController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/math/Quaternion.h"
#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/animation/Animator.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/scene/GizmoUtility.h"

namespace gorath {
namespace {

constexpr float shortestFlight = 0.1f;
constexpr Vector3 aboveEntrance{0, 2, 0};
constexpr float rollStep = 20;
constexpr float burstSeconds = 0.5f;
constexpr float burstStart = 0.18f;
constexpr int debugResolution = 2;
constexpr float debugPointRadius = 0.4f;

}  // namespace

GORATH_REGISTER(FXWizardAbilityController);

void FXWizardAbilityController::Describe(Fields<FXWizardAbilityController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("projectile", &FXWizardAbilityController::projectile);
    fields.Add("trail", &FXWizardAbilityController::trail);
    fields.Add("pathPoints", &FXWizardAbilityController::pathPoints);
    fields.Add("rotationCurve", &FXWizardAbilityController::rotationCurve);
}

// With five or more positions the outer two are dropped: A, A, B, T, T becomes a path through A, B
// and T. Fewer leave the optional empty, and Evaluate works from the controls themselves.
FXWizardAbilityController::Path::Path(std::vector<Vector3> positions)
    : controls(std::move(positions)) {
    // The engine's path clamps its ends, which stands for the doubled end controls.
    if (controls.size() >= 5)
        catmullRom.emplace(std::vector(controls.begin() + 1, controls.end() - 1));
}

Vector3 FXWizardAbilityController::Path::Evaluate(float t) const {
    if (catmullRom) return catmullRom->Evaluate(t);
    const std::vector<Vector3>& p = controls;
    const float s = 1 - t;
    switch (p.size()) {
        case 0: return Vector3::zero;
        case 1: return p[0];
        case 2: return Vector3::Lerp(p[0], p[1], t);
        case 3: return p[0] * (s * s) + p[1] * (2 * s * t) + p[2] * (t * t);
        // A single path point gives A, A, T, T, which is a straight line with a soft start and
        // end: at t = 0.25 the bolt has covered about 0.16 of the way.
        case 4:
            return p[0] * (s * s * s) + p[1] * (3 * s * s * t) + p[2] * (3 * s * t * t) +
                   p[3] * (t * t * t);
        default: return p[4];
    }
}

void FXWizardAbilityController::Path::DrawGizmos(int resolution) const {
    if (controls.size() < 2) return;
    // Five positions at a resolution of 2 make 8 lines, each spanning 0.125 of the curve.
    const int steps = static_cast<int>(controls.size() - 1) * resolution;
    for (int step = 0; step < steps; ++step) {
        GizmoUtility::OnLine()(Evaluate(static_cast<float>(step) / steps),
                               Evaluate(static_cast<float>(step + 1) / steps));
    }
}

void FXWizardAbilityController::Start() {
    AbilityVFXController::Start();
    if (isInPool) trail->SetEnabled(false);
}

Task FXWizardAbilityController::Show(UnitList, const UnitAbility* unitAbility) {
    transform()->SetPosition(owner->transform()->position());
    transform()->SetRotation(Quaternion::identity);
    TurnForSide();
    trail->SetEnabled(true);
    // The path points are children, and their world positions are read here, so the effect must be
    // placed and turned before this.
    PlanPath();
    projectile->transform()->SetPosition(points.front());
    debugMode = true;
    spline = Path(points);

    projectile->SetActive(true);
    anim->transform()->SetPosition(points.back());
    // The flight lasts as long as the ability's delay, so the bolt lands as that runs out. A delay
    // of 0 becomes 0.1 s, which also keeps Roll from dividing by zero.
    const float flightTime = std::max(shortestFlight, unitAbility->abilityDelay);
    const Ref<Transform> bolt = projectile->transform();
    // The tween belongs to the bolt's transform, and that is the handle by which ResetPoolable
    // stops it.
    Tween::On(bolt, flightTime).Eased(Ease::CircIn).OnUpdate([this, bolt](float t) {
        bolt->SetPosition(spline.Evaluate(t));
    });
    StartTask(Roll(flightTime));
    co_await Burst(flightTime);
}

// Needs at least one path point, for front(). The list comes out three longer than the path
// points: the first doubled, and the target twice.
void FXWizardAbilityController::PlanPath() {
    points.clear();
    points.push_back(pathPoints.front()->position());
    for (const Ref<Transform>& point : pathPoints) points.push_back(point->position());
    const Vector3 target =
        owner->lane()->GetVillageEntrancePosition(!owner->isLocalPlayer()) + aboveEntrance;
    points.insert(points.end(), {target, target});
}

Task FXWizardAbilityController::Roll(float flightTime) {
    const Ref<Transform> bolt = projectile->transform();
    // Counts the share of the flight that has passed: at 0.02 s a frame, a flight of 0.5 s moves t
    // by 0.04 each time.
    for (float t = 0; t < 1; t += Time::deltaTime() / flightTime) {
        const Vector3 angles = bolt->eulerAngles();
        // The curve gives the angle itself, not a change to it: a value of 1.5 stands for 30
        // degrees. The other two angles are kept as they are.
        bolt->SetEulerAngles({angles.x, angles.y, rotationCurve.Evaluate(t) * rollStep});
        co_await NextFrame();
    }
}

Task FXWizardAbilityController::Burst(float flightTime) {
    co_await Seconds(flightTime);
    projectile->SetActive(false);
    // The animator is switched on before it is told to play; CleanUp switches it off again after
    // the burst.
    ToggleAnimator(true);
    anim->Play("ChargeUp", burstStart);
    co_await Seconds(burstSeconds);
    CleanUp();
}

void FXWizardAbilityController::CleanUp() {
    trail->SetEnabled(false);
    projectile->transform()->SetLocalPosition(Vector3::zero);
    ToggleAnimator(false);
    ReturnToPool();
    debugMode = false;
}

void FXWizardAbilityController::LateUpdate() {
    // The flag stays set through the burst as well, until CleanUp or ResetPoolable clears it, so
    // the path remains drawn for that half second.
    if (!debugMode) return;
    spline.DrawGizmos(debugResolution);
    // Debug lines carry no colour of their own; the view that shows them picks it.
    for (const Vector3& point : points) GizmoUtility::DrawWireSphere(point, debugPointRadius);
}

void FXWizardAbilityController::ResetPoolable() {
    AbilityVFXController::ResetPoolable();
    // Also when the pool takes it back early, in the middle of a flight.
    Tween::KillAll(projectile->transform().get());
    trail->SetEnabled(false);
    projectile->SetActive(false);
    projectile->transform()->SetLocalPosition(Vector3::zero);
    debugMode = false;
}

}  // namespace gorath
