#pragma once

#include "battle/presentation/scenery/conditions/ISustainVFXController.h"

namespace gorath {

/// The sparks that rise from a unit whose attacks are quickened.
class SpellFXFastAttackSustainController : public ISustainVFXController {
public:
    static void Describe(Fields<SpellFXFastAttackSustainController>& fields);

    void Activate(UnitController& unit) override;
    void Deactivate() override;
};

}  // namespace gorath
