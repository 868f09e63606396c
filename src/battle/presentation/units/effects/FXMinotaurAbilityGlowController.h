#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// The glow on a charging minotaur's horns. It lasts until it is removed.
class FXMinotaurAbilityGlowController : public AbilityVFXController {
public:
    void Remove() override { ReturnToPool(); }

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
};

}  // namespace gorath
