/*
 * Attaches a short animation to the target, with one randomly chosen streak visible, and returns
 * to the pool when the clip's length has passed. Awake must run first, since it measures the clip
 * and hides the streaks that ToggleStreak later picks from.
 */
#include "battle/presentation/scenery/spells/SpellFXFastAttackImpactController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"

namespace gorath {

GORATH_REGISTER(SpellFXFastAttackImpactController);

void SpellFXFastAttackImpactController::Describe(
    Fields<SpellFXFastAttackImpactController>& fields) {
    fields.Base<IImpactVFXController>();
    fields.Add("impactClip", &SpellFXFastAttackImpactController::impactClip);
    fields.Add("toggleAbleRenderers", &SpellFXFastAttackImpactController::toggleAbleRenderers);
    fields.Operation("DebugInit", &SpellFXFastAttackImpactController::DebugInit);
}

void SpellFXFastAttackImpactController::Awake() {
    IImpactVFXController::Awake();
    // Without a clip the length is 0, so the effect is due back in its pool as soon as it starts.
    duration = impactClip ? impactClip->length : 0;
    SetVisible(toggleAbleRenderers, false);
}

// Needs at least one renderer, because at() throws for an empty list. The index is remembered so
// that ResetPoolable can hide the same streak again.
void SpellFXFastAttackImpactController::ToggleStreak() {
    toggledRenderer = Random::Range(0, static_cast<int>(toggleAbleRenderers.size()));
    SetVisible(toggleAbleRenderers, false);
    toggleAbleRenderers.at(toggledRenderer)->SetEnabled(true);
}

void SpellFXFastAttackImpactController::ResetPoolable() {
    IImpactVFXController::ResetPoolable();
    // The effect may be reset without a streak having been picked; -1 must not reach at(), which
    // would throw.
    if (toggledRenderer >= 0) toggleAbleRenderers.at(toggledRenderer)->SetEnabled(false);
    toggledRenderer = -1;
}

void SpellFXFastAttackImpactController::Init(IDestructibleController& target, PlayerController*,
                                             LaneController&, float) {
    AttachTo(target.GetTransform());
    ToggleStreak();
    Play("impact");
    ReturnAfter(duration);
}

void SpellFXFastAttackImpactController::DebugInit() {
    ToggleAnimator(true);
    ToggleStreak();
    Play("impact");
    ReturnAfter(duration);
}

}  // namespace gorath
