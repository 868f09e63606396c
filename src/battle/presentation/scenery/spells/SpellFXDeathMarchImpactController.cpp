/*
 * Runs the fast attack effect unchanged and then sizes it to the lane, adding no fields of its
 * own.
 */
#include "battle/presentation/scenery/spells/SpellFXDeathMarchImpactController.h"

#include "base/reflect/Fields.h"
#include "engine/animation/AnimationClip.h"

namespace gorath {

GORATH_REGISTER(SpellFXDeathMarchImpactController);

// The base registers DebugInit through a pointer to a virtual member, so calling it on this type
// runs the override below.
void SpellFXDeathMarchImpactController::Describe(
    Fields<SpellFXDeathMarchImpactController>& fields) {
    fields.Base<SpellFXFastAttackImpactController>();
}

void SpellFXDeathMarchImpactController::Init(IDestructibleController& target,
                                             PlayerController* caster, LaneController& lane,
                                             float impactTime) {
    SpellFXFastAttackImpactController::Init(target, caster, lane, impactTime);
    ScaleToLane(lane);
}

void SpellFXDeathMarchImpactController::DebugInit() {
    // The base reads duration from the clip in Awake.
    Play("impact");
    ReturnAfter(duration);
}

}  // namespace gorath
