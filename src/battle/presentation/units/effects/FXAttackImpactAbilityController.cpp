#include "battle/presentation/units/effects/FXAttackImpactAbilityController.h"

#include <memory>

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

Task FXAttackImpactAbilityController::Show(UnitList, const UnitAbility*) {
    AttachTo(owner->transform());
    Play();
    const std::shared_ptr<Material> material = rend->material();
    for (float time = 0; time < animDuration; time += Time::deltaTime()) {
        material->SetFloat("_Alpha", alphaCurve.Evaluate(time / animDuration));
        co_await NextFrame();
    }
    material->SetFloat("_Alpha", alphaCurve.Evaluate(1));
    ReturnToPool();
}

}  // namespace gorath
