#pragma once

#include "battle/presentation/scenery/conditions/ISustainVFXController.h"

namespace gorath {

/// The roots that hold a unit fast.
class SpellFXRootsController : public ISustainVFXController {
public:
    static void Describe(Fields<SpellFXRootsController>& fields);

    void Activate(UnitController& unit) override;
    void Deactivate() override;
};

}  // namespace gorath
