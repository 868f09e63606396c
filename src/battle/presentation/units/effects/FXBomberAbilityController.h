#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// An explosion that shakes the camera.
class FXBomberAbilityController : public AbilityVFXController {
private:
    void Awake() override;
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
};

}  // namespace gorath
