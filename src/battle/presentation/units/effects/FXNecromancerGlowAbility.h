#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// The circle of runes on the ground round the necromancer.
class FXNecromancerGlowAbility : public AbilityVFXController {
public:
    /// The preview hook.
    using AbilityVFXController::Test;

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
};

}  // namespace gorath
