#pragma once

#include "battle/presentation/scenery/conditions/ISustainVFXController.h"

namespace gorath {

/// The web in which a unit is caught. It stays on the spot where that happened.
class SpellFXSpiderWebController : public ISustainVFXController {
public:
    static void Describe(Fields<SpellFXSpiderWebController>& fields);

    void Activate(UnitController& unit) override;
    void Deactivate() override;

private:
    float outDuration = 0.267f;
};

}  // namespace gorath
