/*
 * Gives renderers private materials and animates a threshold on them. Call OwnRuntimeMaterial
 * before Reveal, which writes to the shared material and would otherwise change every renderer
 * using it.
 */
#include "battle/presentation/scenery/islands/damage/Reveal.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace gorath {

void OwnRuntimeMaterial(Renderer& renderer) {
    const std::shared_ptr<Material> copy = renderer.sharedMaterial()->Clone();
    copy->name = renderer.name() + "_RuntimeMat";
    renderer.SetMaterial(copy);
}

Task Reveal(Ref<Renderer> renderer, Curve threshold) {
    renderer->SetEnabled(true);
    // With frames of 0.25 s the curve is read at 1, 0.75, 0.5 and 0.25; the loop ends at 0 without
    // reading it there.
    for (float t = 1; t > 0; t -= Time::deltaTime()) {
        renderer->sharedMaterial()->SetFloat("_Threshold", threshold.Evaluate(t));
        co_await NextFrame();
    }
}

}  // namespace gorath
