#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// The glow on a charging minotaur's horns. It lasts until it is removed.
class FXMinotaurAbilityGlowController : public AbilityVFXController {
public:
    void Remove() override { ReturnToPool(); }

protected:
    /// The first-frame step: the glow is posed in its "impact" before the base step puts it away.
    void Start() override;

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
};

}  // namespace gorath
