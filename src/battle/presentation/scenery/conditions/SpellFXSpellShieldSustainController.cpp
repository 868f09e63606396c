/*
 * Shows a bubble sized to the unit, swelling with "impact" and then holding with "sustain". Each
 * stopped spell starts a ripple task that scrolls a texture over a separate renderer. Deactivate
 * returns the bubble at once, without a farewell, and ResetPoolable hides the ripple's renderer.
 */
#include "battle/presentation/scenery/conditions/SpellFXSpellShieldSustainController.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "battle/presentation/units/model/UnitModelController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "platform/device/InitDevice.h"

namespace gorath {

namespace {

constexpr float usualSize = 1.3f;
constexpr float colossusSize = 1.75f;
constexpr float swellSeconds = 0.267f;
constexpr float rippleDelay = 0.2f;
constexpr float rippleSeconds = 0.4f;

}  // namespace

GORATH_REGISTER(SpellFXSpellShieldSustainController);

void SpellFXSpellShieldSustainController::Describe(
    Fields<SpellFXSpellShieldSustainController>& fields) {
    fields.Base<ISustainVFXController>();
    fields.Add("impactEffectRenderer", &SpellFXSpellShieldSustainController::impactEffectRenderer);
    fields.Add("disableOnLowend", &SpellFXSpellShieldSustainController::disableOnLowend);
    fields.Add("isLowend", &SpellFXSpellShieldSustainController::isLowend);
    fields.Operation("DebugInit", &SpellFXSpellShieldSustainController::DebugInit);
}

void SpellFXSpellShieldSustainController::Activate(UnitController& unit) {
    // Either the flag or a device that is not high-end hides the extra renderers. Nothing here
    // shows them again.
    if (isLowend || !InitDevice::isHighEnd()) SetVisible(disableOnLowend, false);
    const bool isColossus = unit.modelController->activeModel->isCollosus;
    // Assigned rather than multiplied, so a reused bubble carries nothing over from its last unit:
    // 1.75 for a colossus, 1.3 for others.
    transform()->SetLocalScale(Vector3::one * (isColossus ? colossusSize : usualSize));
    Play("impact");
    // Waits for the swelling to finish, as playing "sustain" at once would replace it.
    CallLater("Sustain", swellSeconds, [this] { Play("sustain"); });
}

void SpellFXSpellShieldSustainController::DebugInit() {
    Play("impact");
}

void SpellFXSpellShieldSustainController::TriggerConditionEffect(int) {
    StartTask(Ripple());
}

Task SpellFXSpellShieldSustainController::Ripple() {
    co_await Seconds(rippleDelay);
    const std::shared_ptr<Material> material = impactEffectRenderer->material();
    // The horizontal offset is kept throughout; only the vertical one scrolls.
    const float u = material->mainTextureOffset().x;
    impactEffectRenderer->SetEnabled(true);
    // v runs from 0 to 1 over 0.4 seconds. With frames of 0.2 seconds it takes the values 0, 0.5
    // and 1. The clamp makes the last value exactly 1, which is shown for one frame before the
    // loop ends.
    for (float t = 0, v = 0; v < 1; t += Time::deltaTime()) {
        v = std::clamp(t / rippleSeconds, 0.0f, 1.0f);
        material->SetMainTextureOffset({u, v});
        co_await NextFrame();
    }
    // Rewound so that the material is back at its start for the next ripple.
    material->SetMainTextureOffset({u, 0});
    impactEffectRenderer->SetEnabled(false);
}

void SpellFXSpellShieldSustainController::ResetPoolable() {
    ISustainVFXController::ResetPoolable();
    // The bubble may go back in mid-ripple, before Ripple() has reached its own switch-off.
    impactEffectRenderer->SetEnabled(false);
}

void SpellFXSpellShieldSustainController::Deactivate() {
    ToggleAnimator(false);
    ReturnToPool();
}

}  // namespace gorath
