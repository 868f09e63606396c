/*
 * Places a whirlwind where the target stands, tells the unit's own visuals to shrink and grow, and
 * then plays out in a task that ends by returning the effect to its pool. The impact time is not
 * used, so it starts at once.
 */
#include "battle/presentation/scenery/spells/SpellFXEvacuateLaneController.h"

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/conditions/UnitVFXController.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace {

constexpr float showSeconds = 2;

}  // namespace

GORATH_REGISTER(SpellFXEvacuateLaneController);

void SpellFXEvacuateLaneController::Describe(Fields<SpellFXEvacuateLaneController>& fields) {
    fields.Base<IImpactVFXController>();
    fields.Operation("DebugInit", &SpellFXEvacuateLaneController::DebugInit);
}

void SpellFXEvacuateLaneController::Init(IDestructibleController& target, PlayerController*,
                                         LaneController& lane, float) {
    PlaceAt(target.GetTransform().position(), lane);
    // The cast is to a reference, so a target that is not a unit throws std::bad_cast here, before
    // the animation starts.
    dynamic_cast<UnitController&>(target).vfxController->ShrinkAndGrow(true);
    DebugInit();
}

void SpellFXEvacuateLaneController::DebugInit() {
    StartTask(CoImpact());
}

Task SpellFXEvacuateLaneController::CoImpact() {
    Play("Impact");
    co_await NextFrame();
    // The two seconds start a frame after the animation was asked for.
    co_await Seconds(showSeconds);
    ReturnToPool();
}

void SpellFXEvacuateLaneController::Init(Vector3, PlayerController*, LaneController&, float) {
    Log::Error(name() + " cannot be shown at a bare position: it is not implemented");
}

}  // namespace gorath
