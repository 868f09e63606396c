#pragma once

#include "base/math/Color.h"
#include "battle/presentation/scenery/conditions/ISustainVFXController.h"

namespace gorath {

/// Shades a stunned unit's model. It has nothing to show of its own.
class SpellFXStunConditionController : public ISustainVFXController {
public:
    static void Describe(Fields<SpellFXStunConditionController>& fields);

    void Activate(UnitController& unit) override;
    void Deactivate() override;

private:
    Color stunColor;
    bool isAdditive = false;
    Ref<UnitController> unitController;
};

}  // namespace gorath
