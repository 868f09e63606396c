#include "battle/presentation/units/effects/FXWizardAbilityController.h"

#include <algorithm>
#include <vector>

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

namespace gorath {
namespace {

constexpr float shortestFlight = 0.1f;
constexpr Vector3 aboveEntrance{0, 2, 0};
constexpr float rollStep = 20;

}  // namespace

GORATH_REGISTER(FXWizardAbilityController);

void FXWizardAbilityController::Describe(Fields<FXWizardAbilityController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("projectile", &FXWizardAbilityController::projectile);
    fields.Add("trail", &FXWizardAbilityController::trail);
    fields.Add("pathPoints", &FXWizardAbilityController::pathPoints);
    fields.Add("rotationCurve", &FXWizardAbilityController::rotationCurve);
}

Task FXWizardAbilityController::Show(UnitList, const UnitAbility* unitAbility) {
    transform()->SetPosition(owner->transform()->position());
    TurnForSide();
    const std::vector<Vector3> points = PlanPath();
    const float flightTime = std::max(shortestFlight, unitAbility->abilityDelay);

    projectile->transform()->SetPosition(points.front());
    projectile->SetActive(true);
    trail->SetEnabled(true);
    anim->transform()->SetPosition(points.back());
    Tween::On(projectile->transform(), flightTime).Path(points).Eased(Ease::CircIn);
    co_await Roll(flightTime);

    projectile->SetActive(false);
    ToggleAnimator(true);
    anim->Play("ChargeUp", 0.18f);
    co_await ReturnAfter(0.5f);
}

std::vector<Vector3> FXWizardAbilityController::PlanPath() const {
    std::vector<Vector3> points;
    for (const Ref<Transform>& point : pathPoints) points.push_back(point->position());
    points.push_back(owner->lane()->GetVillageEntrancePosition(!owner->isLocalPlayer()) +
                     aboveEntrance);
    return points;
}

Task FXWizardAbilityController::Roll(float flightTime) {
    const Ref<Transform> bolt = projectile->transform();
    for (float time = 0; time < flightTime; time += Time::deltaTime()) {
        const Vector3 angles = bolt->eulerAngles();
        bolt->SetEulerAngles(
            {angles.x, angles.y, rotationCurve.Evaluate(time / flightTime) * rollStep});
        co_await NextFrame();
    }
}

void FXWizardAbilityController::ResetPoolable() {
    AbilityVFXController::ResetPoolable();
    Tween::KillAll(projectile->transform().get());
    trail->SetEnabled(false);
    projectile->SetActive(false);
    projectile->transform()->SetLocalPosition(Vector3::zero);
}

}  // namespace gorath
