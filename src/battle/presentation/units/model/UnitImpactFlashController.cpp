/*
 * Recolours a unit's mesh through two shader colours, one for flashes and tint and one for shade.
 * Init binds the active model's renderer, the Do methods start tasks, and those tasks repaint
 * frame by frame through Blend or a curve, with Paint doing the writing. Two flags arbitrate:
 * isFlashing turns away further impact flashes, while isDoingVFXFlash turns away impact, lane and
 * further curve flashes. Flashes end on the stored tint, which a custom colouring replaces once
 * its blend is over.
 */
#include "battle/presentation/units/model/UnitImpactFlashController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/units/effects/FXAttackImpactAbilityController.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "battle/presentation/units/model/UnitModelController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Time.h"
#include "foundation/pools/PoolManager.h"

namespace gorath {
namespace {

constexpr float hitSeconds = 0.15f;
constexpr float pulseFadeSeconds = 0.25f;
constexpr float pulseHoldSeconds = 0.15f;
constexpr float shadeSeconds = 0.3f;

}  // namespace

GORATH_REGISTER(UnitImpactFlashController);

void UnitImpactFlashController::Describe(Fields<UnitImpactFlashController>& fields) {
    fields.Base<Component>();
    fields.Add("flashColor", &UnitImpactFlashController::flashColor);
    fields.Add("laneChangeColor", &UnitImpactFlashController::laneChangeColor);
}

// Needs the model controller to have chosen its active model first: that pointer outlives a
// removal, so an earlier call would bind the previous life's mesh.
void UnitImpactFlashController::Init(UnitController& unit) {
    unitController = &unit;
    targetRenderer = unit.modelController->activeModel->mesh;
    isFlashing = false;
    Paint(shadowColorID, Color::black);
}

void UnitImpactFlashController::ImpactFlash() {
    if (isFlashing || !CanFlash()) return;
    // The pooled glow is optional; without one the model still flashes.
    if (const auto glow = PoolManager::GetPoolable<FXAttackImpactAbilityController>()) {
        glow->Init(*unitController);
    }
    StartTask(CoImpactFlash());
}

Task UnitImpactFlashController::CoImpactFlash() {
    isFlashing = true;
    co_await Blend(flashColorID, &flashColor, &defaultTintColor, hitSeconds);
    isFlashing = false;
}

void UnitImpactFlashController::DoChangeLaneColoring() {
    if (CanFlash()) StartTask(CoChangeLaneColoring());
}

// Takes 0.25 + 0.15 + 0.25 = 0.65 seconds, and impact flashes are turned away for as long as
// isFlashing stays set.
Task UnitImpactFlashController::CoChangeLaneColoring() {
    isFlashing = true;
    co_await Blend(flashColorID, &Color::black, &laneChangeColor, pulseFadeSeconds);
    co_await Seconds(pulseHoldSeconds);
    co_await Blend(flashColorID, &laneChangeColor, &defaultTintColor, pulseFadeSeconds);
    isFlashing = false;
}

void UnitImpactFlashController::DoCustomColoring(Color newTint, float duration) {
    StartTask(CoCustomColoring(newTint, duration));
}

Task UnitImpactFlashController::CoCustomColoring(Color newTint, float duration) {
    co_await Blend(flashColorID, &defaultTintColor, &newTint, duration);
    // Stored only after the blend, so until then other flashes return to the old tint.
    defaultTintColor = newTint;
}

void UnitImpactFlashController::SetCustomColor(Color color, bool isAdditive) {
    Paint(isAdditive ? flashColorID : shadowColorID, color);
}

void UnitImpactFlashController::DoVFXFlash(Color color, float duration, const Curve& curve) {
    // A renderer here always has a material, its kind's default when it was given none.
    if (!targetRenderer || curve.keys.empty() || isDoingVFXFlash) return;
    StartTask(CoVFXFlash(color, duration, curve));
}

// The curve is taken by value because the task runs on after the caller's reference may have
// ended.
Task UnitImpactFlashController::CoVFXFlash(Color color, float duration, Curve curve) {
    isDoingVFXFlash = true;
    for (float time = 0; time < duration; time += Time::deltaTime()) {
        Paint(flashColorID, Color::Lerp(color, defaultTintColor, curve.Evaluate(time / duration)));
        co_await NextFrame();
    }
    // The loop stops before the curve's end at 1, so the tint is painted outright here.
    Paint(flashColorID, defaultTintColor);
    isDoingVFXFlash = false;
}

Task UnitImpactFlashController::CoIntroShade() {
    return Blend(shadowColorID, &Color::black, &Color::white, shadeSeconds);
}

Task UnitImpactFlashController::CoExitShade() {
    return Blend(shadowColorID, &Color::white, &Color::black, shadeSeconds);
}

Task UnitImpactFlashController::FlipVFXFlash(float delay) {
    co_await Seconds(delay);
    // Toggles rather than sets: one call shuts out other flashes, and a second lets them in again.
    isDoingVFXFlash = !isDoingVFXFlash;
}

// The pointers must stay valid until the task ends, so callers pass members, constants or
// parameters held by their own awaiting task. With a duration of 0.25 and frames of 0.125 seconds
// it paints at 0 and 0.5, then the end colour. A duration of zero skips the loop, and with it the
// division, and paints the end colour at once.
Task UnitImpactFlashController::Blend(int property, const Color* from, const Color* to,
                                      float duration) {
    for (float time = 0; time < duration; time += Time::deltaTime()) {
        Paint(property, Color::Lerp(*from, *to, time / duration));
        co_await NextFrame();
    }
    Paint(property, *to);
}

void UnitImpactFlashController::Paint(int property, Color color) {
    if (targetRenderer) targetRenderer->material()->SetColor(property, color);
}

bool UnitImpactFlashController::CanFlash() const {
    return !isDoingVFXFlash && gameObject()->activeInHierarchy();
}

}  // namespace gorath
