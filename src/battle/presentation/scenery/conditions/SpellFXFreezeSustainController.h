#pragma once

#include "base/math/Color.h"
#include "battle/presentation/scenery/conditions/ISustainVFXController.h"

namespace gorath {

class UnitImpactFlashController;

/// The ice round a frozen unit, and the tint that it gives the unit's model.
class SpellFXFreezeSustainController : public ISustainVFXController {
public:
    static void Describe(Fields<SpellFXFreezeSustainController>& fields);

    void Activate(UnitController& unit) override;
    void Deactivate() override;

private:
    Color freezeTintColor;
    float tintDuration = 0.4f;
    Ref<UnitImpactFlashController> tinted;
};

}  // namespace gorath
