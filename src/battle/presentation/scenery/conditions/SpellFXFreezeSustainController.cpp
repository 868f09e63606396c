#include "battle/presentation/scenery/conditions/SpellFXFreezeSustainController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/units/animation/UnitAnimationController.h"
#include "battle/presentation/units/model/UnitImpactFlashController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace {

constexpr float outSeconds = 0.34f;

}  // namespace

GORATH_REGISTER(SpellFXFreezeSustainController);

void SpellFXFreezeSustainController::Describe(Fields<SpellFXFreezeSustainController>& fields) {
    fields.Base<ISustainVFXController>();
    fields.Add("freezeTintColor", &SpellFXFreezeSustainController::freezeTintColor);
    fields.Add("tintDuration", &SpellFXFreezeSustainController::tintDuration);
}

// The template's preview of the ice is an editor's entry; with no editor there is none here.
void SpellFXFreezeSustainController::Activate(UnitController& unit) {
    tinted = unit.animationController->flashController;
    tinted->DoCustomColoring(freezeTintColor, tintDuration);
    transform()->SetLocalScale(unit.transform()->localScale());
    Play("sustain");
}

void SpellFXFreezeSustainController::Deactivate() {
    if (tinted) tinted->DoCustomColoring(Color::black, tintDuration);
    Detach();
    Play("out");
    ReturnAfter(outSeconds);
}

}  // namespace gorath
