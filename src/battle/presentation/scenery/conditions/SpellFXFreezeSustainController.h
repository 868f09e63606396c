#pragma once

#include "base/math/Color.h"
#include "battle/presentation/scenery/conditions/ISustainVFXController.h"

namespace gorath {

/// The ice round a frozen unit, and the tint that it gives the unit's model.
class SpellFXFreezeSustainController : public ISustainVFXController {
public:
    static void Describe(Fields<SpellFXFreezeSustainController>& fields);

    void Activate(UnitController& unit) override;
    void Deactivate() override;
    /// A preview of the ice on no unit, which melts after a second.
    void DebugActivate();

private:
    Color freezeTintColor;
    float tintDuration = 0.4f;
    /// The unit shown, whose tint is undone when the ice goes.
    Ref<UnitController> unitController;
};

}  // namespace gorath
