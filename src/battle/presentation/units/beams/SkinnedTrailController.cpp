/*
 * Stretches a skinned beam to a target and scrolls its texture. Start gives the renderer its own
 * material, AlignWithTarget places the bones once, and DoUvScroll runs the scroll as a task over
 * the following frames. Toggle and the scroll need a renderer on the same object.
 */
#include "battle/presentation/units/beams/SkinnedTrailController.h"

#include <memory>

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(SkinnedTrailController);

void SkinnedTrailController::Describe(Fields<SkinnedTrailController>& fields) {
    fields.Base<Component>();
    fields.Add("startBone", &SkinnedTrailController::startBone);
    fields.Add("endBone", &SkinnedTrailController::endBone);
}

void SkinnedTrailController::Start() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!renderer) return;
    const std::shared_ptr<Material> shared = renderer->sharedMaterial();
    // Cloned so that scrolling this beam leaves others that share the material alone.
    runTimeMat = shared->Clone();
    runTimeMat->name = shared->name + "_RuntimeMat";
    renderer->SetSharedMaterial(runTimeMat);
}

// Reads the target's position at the time of the call, so a moving target needs another call.
void SkinnedTrailController::AlignWithTarget(const Transform& target) {
    endBone->SetPosition(target.position());
    startBone->LookAt(target.position());
}

void SkinnedTrailController::Toggle(bool on) {
    GetComponent<Renderer>()->SetEnabled(on);
}

void SkinnedTrailController::DoUvScroll(float duration, Vector2 startCoord, Vector2 endCoord) {
    StartTask(Scroll(duration, startCoord, endCoord));
}

Task SkinnedTrailController::Scroll(float duration, Vector2 startCoord, Vector2 endCoord) {
    const std::shared_ptr<Material> material = GetComponent<Renderer>()->material();
    for (float time = 0; time < duration; time += Time::deltaTime()) {
        // With a duration of 2, the offset is a quarter of the way from start to end after 0.5
        // seconds.
        material->SetMainTextureOffset(Vector2::Lerp(startCoord, endCoord, time / duration));
        co_await NextFrame();
    }
    // The scroll comes to rest here rather than at endCoord; a duration of zero jumps straight to
    // it.
    material->SetMainTextureOffset({0, 0.9f});
}

}  // namespace gorath
