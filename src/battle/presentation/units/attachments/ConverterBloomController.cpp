/*
 * Draws a particle glow over the scene and tilts it by side. Awake finds the renderer and
 * particles, which Activate then relies on when it turns the object and starts them.
 */
#include "battle/presentation/units/attachments/ConverterBloomController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

constexpr int afterTheScene = 4000;

}  // namespace

GORATH_REGISTER(ConverterBloomController);

void ConverterBloomController::Awake() {
    bloomRenderer = GetComponent<Renderer>();
    particles = GetComponentInChildren<ParticleSystem>();
    bloomRenderer->material()->SetRenderQueue(afterTheScene);
}

void ConverterBloomController::Activate(UnitController& unit) {
    unitController = &unit;
    // The tilt is 60 degrees for the local player's unit and -60 for the other side, so a change
    // of owner flips it.
    transform()->SetLocalEulerAngles({unit.isLocalPlayer() ? 60.0f : -60.0f, -90, 0});
    particles->Play();
}

}  // namespace gorath
