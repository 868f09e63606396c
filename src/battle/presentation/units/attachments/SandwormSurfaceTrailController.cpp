/*
 * Gathers the particle systems below it once, in Awake, and lets Play and Stop switch emission on
 * that list; systems added later are not reached.
 */
#include "battle/presentation/units/attachments/SandwormSurfaceTrailController.h"

#include "base/reflect/Fields.h"
#include "engine/render/ParticleSystem.h"

namespace gorath {

GORATH_REGISTER(SandwormSurfaceTrailController);

void SandwormSurfaceTrailController::Awake() {
    ps = GetComponentsInChildren<ParticleSystem>();
}

void SandwormSurfaceTrailController::SetEmission(bool on) {
    for (const Ref<ParticleSystem>& system : ps) system->SetEnableEmission(on);
}

}  // namespace gorath
