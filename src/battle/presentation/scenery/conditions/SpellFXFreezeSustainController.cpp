/*
 * Tints the unit and lays ice over it, then undoes the tint and plays a melting animation before
 * returning to the pool. Activate remembers the unit so that Deactivate can reach the same model
 * again; the debug preview can run without one.
 */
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
    fields.Operation("DebugActivate", &SpellFXFreezeSustainController::DebugActivate);
}

void SpellFXFreezeSustainController::Activate(UnitController& unit) {
    unitController = &unit;
    unit.animationController->flashController->DoCustomColoring(freezeTintColor, tintDuration);
    // Place and size are copied once from the unit here; this method does not parent the ice to
    // it.
    transform()->SetPosition(unit.transform()->position());
    transform()->SetLocalScale(unit.transform()->localScale());
    Play("sustain");
}

void SpellFXFreezeSustainController::Deactivate() {
    // Null when only DebugActivate has run, in which case there is no tint to undo.
    if (unitController)
        unitController->animationController->flashController->DoCustomColoring(Color::black,
                                                                               tintDuration);
    Detach();
    Play("out");
    // The return waits 0.34 seconds to leave time for the "out" animation.
    ReturnAfter(outSeconds);
}

void SpellFXFreezeSustainController::DebugActivate() {
    Play("sustain");
    // The preview lasts about 1.34 seconds in all: one second of ice, then the 0.34 of melting in
    // Deactivate.
    CallLater("Deactivate", 1, [this] { Deactivate(); });
}

}  // namespace gorath
