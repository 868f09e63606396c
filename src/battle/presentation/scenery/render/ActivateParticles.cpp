/*
 * Emits a set number of particles whenever its "Activate" operation is called. The count is 0
 * unless the template sets one, and an object without a particle system is passed over.
 */
#include "battle/presentation/scenery/render/ActivateParticles.h"

#include "base/reflect/Fields.h"
#include "engine/render/ParticleSystem.h"

namespace gorath {

GORATH_REGISTER(ActivateParticles);

void ActivateParticles::Describe(Fields<ActivateParticles>& fields) {
    fields.Base<Component>();
    fields.Add("particleCount", &ActivateParticles::particleCount);
    fields.Operation("Activate", &ActivateParticles::Activate);
}

void ActivateParticles::Awake() {
    p = GetComponent<ParticleSystem>();
}

void ActivateParticles::Activate() {
    if (p) p->Emit(particleCount);
}

}  // namespace gorath
