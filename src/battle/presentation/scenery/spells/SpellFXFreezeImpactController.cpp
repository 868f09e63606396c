/*
 * Attaches the effect to its target, so that it follows it, plays the lead-in at once and returns
 * to the pool after 1.2 seconds, whatever impact time it was given.
 */
#include "battle/presentation/scenery/spells/SpellFXFreezeImpactController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/stats/IDestructibleController.h"

namespace gorath {

namespace {

constexpr float showSeconds = 1.2f;

}  // namespace

GORATH_REGISTER(SpellFXFreezeImpactController);

void SpellFXFreezeImpactController::Describe(Fields<SpellFXFreezeImpactController>& fields) {
    fields.Base<IImpactVFXController>();
}

void SpellFXFreezeImpactController::Init(IDestructibleController& target, PlayerController*,
                                         LaneController&, float) {
    AttachTo(target.GetTransform());
    Play("leadIn");
    ReturnAfter(showSeconds);
}

}  // namespace gorath
