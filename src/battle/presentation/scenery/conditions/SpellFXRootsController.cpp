#include "battle/presentation/scenery/conditions/SpellFXRootsController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

namespace {

constexpr float outSeconds = 0.5f;

}  // namespace

GORATH_REGISTER(SpellFXRootsController);

void SpellFXRootsController::Describe(Fields<SpellFXRootsController>& fields) {
    fields.Base<ISustainVFXController>();
}

void SpellFXRootsController::Activate(UnitController& unit) {
    AttachTo(unit.GetTransform());
    Play("impact");
}

void SpellFXRootsController::Deactivate() {
    Detach();
    Play("out");
    ReturnAfter(outSeconds);
}

}  // namespace gorath
