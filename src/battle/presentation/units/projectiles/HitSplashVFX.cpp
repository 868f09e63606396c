/*
 * Plays a pooled particle burst at a unit and returns itself to the pool after a fixed time. Awake
 * gathers the particle systems once, and each Init replays them.
 */
#include "battle/presentation/units/projectiles/HitSplashVFX.h"

#include "base/math/Vector3.h"
#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

/// At chest height, and on the camera's side of the body.
constexpr Vector3 offset{0, 1, -0.25f};

}  // namespace

GORATH_REGISTER(HitSplashVFX);

void HitSplashVFX::Describe(Fields<HitSplashVFX>& fields) {
    fields.Base<Poolable>();
    fields.Add("duration", &HitSplashVFX::duration);
}

void HitSplashVFX::Awake() {
    particles = GetComponentsInChildren<ParticleSystem>();
}

void HitSplashVFX::Init(const UnitController* target) {
    // The position is copied once, so the burst stays put if the unit moves on.
    if (target) transform()->SetPosition(target->transform()->position() + offset);
    for (const Ref<ParticleSystem>& system : particles) system->Play(false);
    CallLater("ReturnToPool", duration, [this] { ReturnToPool(); });
}

}  // namespace gorath
