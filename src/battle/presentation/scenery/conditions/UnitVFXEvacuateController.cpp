#include "battle/presentation/scenery/conditions/UnitVFXEvacuateController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace {

constexpr float showSeconds = 3;

}  // namespace

GORATH_REGISTER(UnitVFXEvacuateController);

void UnitVFXEvacuateController::Describe(Fields<UnitVFXEvacuateController>& fields) {
    fields.Base<PooledFX>();
}

void UnitVFXEvacuateController::Init(UnitController& unit) {
    if (unit.isDying) return ReturnToPool();
    PlaceAt(unit.GetLanePosition(), *unit.lane());
    StartTask(Grow(&unit));
}

Task UnitVFXEvacuateController::Grow(Ref<UnitController> unit) {
    Play("Impact");
    for (float t = 0; t < showSeconds && !unit->isDying; t += Time::deltaTime())
        co_await NextFrame();
    ReturnToPool();
}

}  // namespace gorath
