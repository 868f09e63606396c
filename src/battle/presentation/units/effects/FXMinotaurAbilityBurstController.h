#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// The crash that ends a minotaur's charge.
class FXMinotaurAbilityBurstController : public AbilityVFXController {
private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
};

}  // namespace gorath
