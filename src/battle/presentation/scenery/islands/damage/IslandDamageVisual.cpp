/*
 * Keeps wreckage hidden until activated, then reveals each renderer in a task of its own after a
 * short random delay. Awake must collect the renderers before it can copy their materials and hide
 * them, and Reveal later writes to those copies.
 */
#include "battle/presentation/scenery/islands/damage/IslandDamageVisual.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/islands/damage/Reveal.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"

namespace gorath {

GORATH_REGISTER(IslandDamageVisual);

void IslandDamageVisual::Describe(Fields<IslandDamageVisual>& fields) {
    fields.Base<GenericEnvironmentVisual>();
    fields.Add("curve", &IslandDamageVisual::curve);
}

void IslandDamageVisual::Awake() {
    ps = GetComponentInChildren<ParticleSystem>();
    rends = GetComponentsInChildren<Renderer>();
    CacheMaterials();
    Deactivate();
}

void IslandDamageVisual::CacheMaterials() {
    // Each takes a copy of its own, so the threshold it is revealed by shows on it alone.
    for (Renderer* renderer : rends) OwnRuntimeMaterial(*renderer);
}

void IslandDamageVisual::Activate() {
    // Nothing here limits this to one run, so every activation starts a new set of tasks.
    for (const Ref<Renderer>& renderer : rends) StartTask(CoShow(renderer));
}

Task IslandDamageVisual::CoShow(Ref<Renderer> renderer) {
    co_await Seconds(Random::Range(0.1f, 0.3f));
    co_await Reveal(renderer, curve);
    // Reached once per renderer, as its own reveal ends: three renderers ask the one particle
    // system to play three times, at slightly different moments.
    if (ps) ps->Play();
}

void IslandDamageVisual::Deactivate() {
    for (Renderer* renderer : rends) renderer->SetEnabled(false);
}

}  // namespace gorath
