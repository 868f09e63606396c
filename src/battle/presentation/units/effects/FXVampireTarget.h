#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// The glow on a vampire that feeds.
class FXVampireTarget : public AbilityVFXController {
public:
    /// The preview hook.
    using AbilityVFXController::Test;

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
};

}  // namespace gorath
