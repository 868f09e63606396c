#include "battle/presentation/scenery/heroes/effects/DeathGorathPowerFXController.h"

#include <memory>

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace gorath {

GORATH_REGISTER(DeathGorathPowerFXController);

void DeathGorathPowerFXController::Describe(Fields<DeathGorathPowerFXController>& fields) {
    fields.Base<GorathPowerFXController>();
    fields.Add("rend", &DeathGorathPowerFXController::rend);
    fields.Add("uvCurve", &DeathGorathPowerFXController::uvCurve);
    fields.Add("alphaCurve", &DeathGorathPowerFXController::alphaCurve);
}

void DeathGorathPowerFXController::Start() {
    duration = 2.7f;
    rend->SetEnabled(false);
}

void DeathGorathPowerFXController::Show() {
    StopAllTasks();
    StartTask(CoRise());
}

Task DeathGorathPowerFXController::CoRise() {
    rend->SetEnabled(true);
    const std::shared_ptr<Material> material = rend->material();
    for (float t = 0; t < duration; t += Time::deltaTime() / duration) {
        material->SetFloat("_Alpha", alphaCurve.Evaluate(t));
        material->SetMainTextureOffset({material->mainTextureOffset().x, uvCurve.Evaluate(t)});
        co_await NextFrame();
    }
    rend->SetEnabled(false);
}

}  // namespace gorath
