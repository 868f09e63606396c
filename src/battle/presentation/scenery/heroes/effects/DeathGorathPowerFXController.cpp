/*
 * Plays the veil by writing two curves into a private copy of the material, frame by frame.
 * `Start` makes the copy and hides the renderer, `Show` launches the task, and `CoRise` shows the
 * renderer, runs the curves and hides it again. The base class's animator takes no part.
 */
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
    // The base `Start` is not called, so no clip length replaces this value.
    duration = 2.7f;
    const std::shared_ptr<Material> shared = rend->sharedMaterial();
    // Writing to the shared material itself would change everything else drawn with it.
    runtimeMat = shared->Clone();
    runtimeMat->name = shared->name + "_runtimeMat";
    rend->SetSharedMaterial(runtimeMat);
    rend->SetEnabled(false);
}

void DeathGorathPowerFXController::ToggleEffect(bool on) {
    rend->SetEnabled(on);
}

void DeathGorathPowerFXController::Show() {
    // A second power before the first veil is gone starts it afresh: the first one's end would
    // otherwise switch the veil off part-way through the second.
    StopAllTasks();
    StartTask(CoRise());
}

Task DeathGorathPowerFXController::CoRise() {
    rend->SetEnabled(true);
    const std::shared_ptr<Material> material = runtimeMat;
    // `t` gains 1/2.7, about 0.37, each second, and so reaches 2.7 after about 7.3 seconds.
    for (float t = 0; t < duration; t += Time::deltaTime() / duration) {
        material->SetFloat("_Alpha", alphaCurve.Evaluate(t));
        material->SetMainTextureOffset({material->mainTextureOffset().x, uvCurve.Evaluate(t)});
        co_await NextFrame();
    }
    rend->SetEnabled(false);
}

}  // namespace gorath
