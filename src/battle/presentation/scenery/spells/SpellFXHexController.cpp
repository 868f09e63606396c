/*
 * Places the effect at the target's position and triggers its animation at once, ignoring the
 * impact time, then returns it after 1.2 seconds. It is placed and not attached, so it does not
 * follow the target.
 */
#include "battle/presentation/scenery/spells/SpellFXHexController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace {

constexpr float showSeconds = 1.2f;

}  // namespace

GORATH_REGISTER(SpellFXHexController);

void SpellFXHexController::Describe(Fields<SpellFXHexController>& fields) {
    fields.Base<IImpactVFXController>();
}

void SpellFXHexController::Init(IDestructibleController& target, PlayerController*,
                                LaneController& lane, float) {
    PlaceAt(target.GetTransform().position(), lane);
    Trigger("start");
    ReturnAfter(showSeconds);
}

}  // namespace gorath
