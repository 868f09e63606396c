#pragma once

#include "battle/presentation/scenery/conditions/ISustainVFXController.h"

namespace gorath {

/// The ring at the feet of a unit whose attacks are quickened.
class SpellFXDeathMarchSustainController : public ISustainVFXController {
public:
    static void Describe(Fields<SpellFXDeathMarchSustainController>& fields);

    void Activate(UnitController& unit) override;
    void Deactivate() override;
};

}  // namespace gorath
