/*
 * Parents the roots to the unit and plays their impact; on release they are detached, play "out"
 * and return after half a second.
 */
#include "battle/presentation/scenery/conditions/SpellFXRootsController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace {

constexpr float outSeconds = 0.5f;

}  // namespace

GORATH_REGISTER(SpellFXRootsController);

void SpellFXRootsController::Describe(Fields<SpellFXRootsController>& fields) {
    fields.Base<ISustainVFXController>();
}

void SpellFXRootsController::Activate(UnitController& unit) {
    // Keeps the place that the binder gave it below the unit.
    transform()->SetParent(&unit.GetTransform());
    // Set after parenting, so the roots take on the unit's own scale.
    transform()->SetLocalScale(Vector3::one);
    Play("impact");
}

void SpellFXRootsController::Deactivate() {
    // Detached first, so the withdrawal no longer depends on the unit's transform.
    Detach();
    Play("out");
    ReturnAfter(outSeconds);
}

}  // namespace gorath
