/*
 * Checks the island above it one second after the start, and turns its particles' start speed
 * around if that island is mirrored. The check is made once, so later mirroring is not noticed.
 */
#include "battle/presentation/scenery/render/SetParticleSpeedBasedOnPlayer.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/islands/IslandModelController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(SetParticleSpeedBasedOnPlayer);

void SetParticleSpeedBasedOnPlayer::Start() {
    CallLater("Reverse", 1, [this] {
        // Only the sign of x counts: at -1 a speed of 5 becomes -5.
        if (GetComponentInParent<IslandModelController>()->transform()->localScale().x >= 0) return;
        const Ref<ParticleSystem> particles = GetComponent<ParticleSystem>();
        particles->startSpeed = -particles->startSpeed;
    });
}

}  // namespace gorath
