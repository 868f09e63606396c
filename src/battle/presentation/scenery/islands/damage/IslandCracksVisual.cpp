/*
 * Hides a set of ground cracks at first, then reveals them with a camera shake when triggered.
 * Awake gathers the renderers, gives them their own materials and hides them; Init may then drop
 * some, and Activate starts one CoShow task per crack left. `rends` and `particles` run in
 * parallel by index, so a change to the first means rebuilding the second.
 */
#include "battle/presentation/scenery/islands/damage/IslandCracksVisual.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/camera/InGameCameraController.h"
#include "battle/presentation/scenery/islands/damage/Reveal.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"

namespace gorath {

GORATH_REGISTER(IslandCracksVisual);

void IslandCracksVisual::Describe(Fields<IslandCracksVisual>& fields) {
    fields.Base<GenericEnvironmentVisual>();
    fields.Add("crackPropagationCurve", &IslandCracksVisual::crackPropagationCurve);
}

void IslandCracksVisual::Awake() {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>()) {
        // Particle systems can turn up among the renderers; left in, they would be hidden and
        // revealed as cracks.
        if (!renderer.As<ParticleSystem>()) rends.push_back(renderer);
    }
    CollectParticles();
    CacheMaterials();
    Deactivate();
}

void IslandCracksVisual::CacheMaterials() {
    // Each takes a copy of its own, so the threshold it is revealed by shows on it alone.
    for (Renderer* renderer : rends) OwnRuntimeMaterial(*renderer);
}

void IslandCracksVisual::CollectParticles() {
    particles.clear();
    for (Renderer* crack : rends) particles.push_back(crack->GetComponent<ParticleSystem>());
}

// Entries are emptied first and erased together, so that earlier removals do not shift later
// indices: of four cracks, {0, 2} leaves the old 1 and 3 at 0 and 1. Indices must be distinct and
// in range, as `at` throws otherwise and a repeated one meets an emptied entry.
void IslandCracksVisual::Init(const std::vector<int>& indices) {
    for (const int index : indices) {
        rends.at(index)->SetEnabled(false);
        rends[index] = nullptr;
    }
    std::erase_if(rends, [](const Ref<Renderer>& crack) { return !crack; });
    CollectParticles();
}

void IslandCracksVisual::Activate() {
    if (!TriggerOnce()) return;
    InGameCameraController::instance()->Shake(0.1f, 0.4f, 0);
    for (int idx = 0; idx < static_cast<int>(rends.size()); ++idx) StartTask(CoShow(idx));
}

Task IslandCracksVisual::CoShow(int idx) {
    co_await Seconds(Random::Range(0.1f, 0.3f));
    // The index is used only after the wait, so Init must not shorten the lists while a task is
    // pending.
    const Ref<Renderer> crack = rends[idx];
    crack->SetEnabled(true);
    if (!particles.empty() && particles[idx]) particles[idx]->Play();
    co_await Reveal(crack, crackPropagationCurve);
}

void IslandCracksVisual::Deactivate() {
    for (Renderer* crack : rends) crack->SetEnabled(false);
}

}  // namespace gorath
