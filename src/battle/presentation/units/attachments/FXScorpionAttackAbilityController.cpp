/*
 * Slides a glow texture over a renderer once per strike. Start gives the renderer its own
 * material, and AttackGlow starts a task that moves that material's texture offset frame by frame
 * along UVCurve.
 */
#include "battle/presentation/units/attachments/FXScorpionAttackAbilityController.h"

#include <memory>

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace gorath {

GORATH_REGISTER(FXScorpionAttackAbilityController);

void FXScorpionAttackAbilityController::Describe(
    Fields<FXScorpionAttackAbilityController>& fields) {
    fields.Base<GenericUnitVisual>();
    fields.Add("glowRend", &FXScorpionAttackAbilityController::glowRend);
    fields.Add("UVCurve", &FXScorpionAttackAbilityController::UVCurve);
    fields.Add("glowDuration", &FXScorpionAttackAbilityController::glowDuration);
    fields.Operation("AttackGlow", &FXScorpionAttackAbilityController::AttackGlow);
}

void FXScorpionAttackAbilityController::Start() {
    if (!glowRend || !glowRend->sharedMaterial()) return;
    const std::shared_ptr<Material> shared = glowRend->sharedMaterial();
    // Offsets written to the shared material would show on whatever else uses it, hence the clone.
    runtimeMat = shared->Clone();
    runtimeMat->name = shared->name + "_runTimeMat";
    glowRend->SetSharedMaterial(runtimeMat);
}

void FXScorpionAttackAbilityController::AttackGlow() {
    if (glowRend) StartTask(Glow());
}

Task FXScorpionAttackAbilityController::Glow() {
    // A strike in the first frame comes before the copy is made.
    const std::shared_ptr<Material> material = runtimeMat ? runtimeMat : glowRend->material();
    // With a duration of 0.5, the curve is read at 0.5 after 0.25 seconds. A duration of zero
    // skips the loop, so nothing is divided by it.
    for (float time = 0; time < glowDuration; time += Time::deltaTime()) {
        material->SetMainTextureOffset({0, UVCurve.Evaluate(time / glowDuration)});
        co_await NextFrame();
    }
    // The resting offset is fixed, whatever value the curve ended on.
    material->SetMainTextureOffset({0, -1});
}

}  // namespace gorath
