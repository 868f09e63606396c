/*
 * Plays the particle systems found on or below its object when triggered, and stops them on
 * Deactivate. Until Start has filled `ps`, both loops run over nothing.
 */
#include "battle/presentation/scenery/islands/damage/IslandSmokeVisual.h"

#include "base/reflect/Fields.h"
#include "engine/render/ParticleSystem.h"

namespace gorath {

GORATH_REGISTER(IslandSmokeVisual);

void IslandSmokeVisual::Start() {
    ps = GetComponentsInChildren<ParticleSystem>();
}

void IslandSmokeVisual::Activate() {
    if (!TriggerOnce()) return;
    for (ParticleSystem* plume : ps) plume->Play();
}

void IslandSmokeVisual::Deactivate() {
    for (ParticleSystem* plume : ps) plume->Stop();
}

}  // namespace gorath
