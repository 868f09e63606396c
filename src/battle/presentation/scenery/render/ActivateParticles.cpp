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

void ActivateParticles::Activate() {
    if (const auto particles = GetComponent<ParticleSystem>()) particles->Emit(particleCount);
}

}  // namespace gorath
