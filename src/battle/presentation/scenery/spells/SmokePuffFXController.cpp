#include "battle/presentation/scenery/spells/SmokePuffFXController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace {

constexpr float showSeconds = 3;

}  // namespace

GORATH_REGISTER(SmokePuffFXController);

void SmokePuffFXController::Describe(Fields<SmokePuffFXController>& fields) {
    fields.Base<IImpactVFXController>();
}

void SmokePuffFXController::Init(IDestructibleController& target, PlayerController* caster,
                                 LaneController& lane, float impactTime) {
    Init(target.GetTransform().position(), caster, lane, impactTime);
}

void SmokePuffFXController::Init(Vector3 worldPosition, PlayerController*, LaneController& lane,
                                 float) {
    PlaceAt(worldPosition, lane);
    Trigger("ActivateImmediately");
    Trigger("DeactivateWhenReady");
    ReturnAfter(showSeconds);
}

}  // namespace gorath
