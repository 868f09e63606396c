#include "battle/presentation/units/effects/FXAttackImpactAbilityController.h"

#include <memory>

#include "base/math/Quaternion.h"
#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(FXAttackImpactAbilityController);

void FXAttackImpactAbilityController::Describe(Fields<FXAttackImpactAbilityController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("rend", &FXAttackImpactAbilityController::rend);
    fields.Add("animDuration", &FXAttackImpactAbilityController::animDuration);
    fields.Add("alphaCurve", &FXAttackImpactAbilityController::alphaCurve);
}

void FXAttackImpactAbilityController::Start() {
    AbilityVFXController::Start();
    MakeRuntimeMaterial();
}

void FXAttackImpactAbilityController::MakeRuntimeMaterial() {
    if (runtimeMat || !rend || !rend->sharedMaterial()) return;
    const std::shared_ptr<Material> shared = rend->sharedMaterial();
    runtimeMat = shared->Clone();
    runtimeMat->name = shared->name + "_runTimeMat";
    rend->SetSharedMaterial(runtimeMat);
}

Task FXAttackImpactAbilityController::Show(UnitList, const UnitAbility*) {
    // A copy lent out before its first frame gets its material now.
    MakeRuntimeMaterial();
    AttachTo(owner->transform());
    // Upright and unturned whichever way the unit faces.
    transform()->SetRotation(Quaternion::identity);
    // The glow and the star and sparks of the blow hang below the animator, which must be on for
    // them to be seen; its "impact" pops the star.
    Play();
    const std::shared_ptr<Material> material = runtimeMat;
    for (float time = 0; time < animDuration; time += Time::deltaTime()) {
        material->SetFloat("_Alpha", alphaCurve.Evaluate(time / animDuration));
        co_await NextFrame();
    }
    material->SetFloat("_Alpha", alphaCurve.Evaluate(1));
    ReturnToPool();
}

}  // namespace gorath
