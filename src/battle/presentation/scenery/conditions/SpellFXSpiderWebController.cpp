#include "battle/presentation/scenery/conditions/SpellFXSpiderWebController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace {

constexpr float size = 0.75f;

}  // namespace

GORATH_REGISTER(SpellFXSpiderWebController);

void SpellFXSpiderWebController::Describe(Fields<SpellFXSpiderWebController>& fields) {
    fields.Base<ISustainVFXController>();
    fields.Add("outDuration", &SpellFXSpiderWebController::outDuration);
}

void SpellFXSpiderWebController::Activate(UnitController& unit) {
    transform()->SetPosition(unit.GetTransform().position());
    AttachTo(unit.GetTransform());
    transform()->SetLocalScale(Vector3::one * size);
    Detach();
    Trigger(hashIn);
}

// The farewell's wait is a timed call, made as it starts: unlike a routine's wait it needs nothing
// prepared beforehand.
void SpellFXSpiderWebController::Deactivate() {
    Detach();
    Trigger(hashOut);
    ReturnAfter(outDuration);
}

}  // namespace gorath
