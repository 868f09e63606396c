#include "battle/presentation/scenery/spells/SpellFXFastAttackImpactController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(SpellFXFastAttackImpactController);

void SpellFXFastAttackImpactController::Describe(
    Fields<SpellFXFastAttackImpactController>& fields) {
    fields.Base<IImpactVFXController>();
    fields.Add("impactClip", &SpellFXFastAttackImpactController::impactClip);
    fields.Add("toggleAbleRenderers", &SpellFXFastAttackImpactController::toggleAbleRenderers);
    fields.Operation("DebugInit", &SpellFXFastAttackImpactController::DebugInit);
}

void SpellFXFastAttackImpactController::Init(IDestructibleController& target, PlayerController*,
                                             LaneController&, float) {
    AttachTo(target.GetTransform());
    ShowOneOf(toggleAbleRenderers);
    Play("impact");
    ReturnAfter(impactClip->length);
}

void SpellFXFastAttackImpactController::DebugInit() {
    ToggleAnimator(true);
    ShowOneOf(toggleAbleRenderers);
    Play("impact");
    ReturnAfter(impactClip->length);
}

}  // namespace gorath
