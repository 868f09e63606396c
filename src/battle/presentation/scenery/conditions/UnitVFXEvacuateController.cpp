/*
 * Plays a gust for up to three seconds where a unit stands on arrival, then goes back to the pool.
 * Init places it and starts Grow, which does the waiting.
 */
#include "battle/presentation/scenery/conditions/UnitVFXEvacuateController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/animation/Animator.h"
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

void UnitVFXEvacuateController::Start() {
    // A copy lent out before its first frame is growing already.
    if (!anim || !isInPool) return;
    anim->Play("Impact", 0.0f);
    anim->SetEnabled(false);
}

void UnitVFXEvacuateController::Init(IDestructibleController& destructibleController) {
    unitController = dynamic_cast<UnitController*>(&destructibleController);
    // The cast gives null for anything but a unit, so that test must come before the one that
    // reads the unit.
    if (!unitController || unitController->isDying) return ReturnToPool();
    PlaceAt(unitController->transform()->position(), *unitController->lane());
    StartTask(Grow());
}

Task UnitVFXEvacuateController::Grow() {
    Play("Impact");
    // Time is added up frame by frame instead of in one long wait, so a dying unit ends the gust
    // at the next frame.
    for (float t = 0; t < showSeconds && !unitController->isDying; t += Time::deltaTime())
        co_await NextFrame();
    ReturnToPool();
}

}  // namespace gorath
