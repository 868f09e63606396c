#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// The burst on the healer, which also hands a glow to every friend that she mends.
class FXHealerAbilityController : public AbilityVFXController {
public:
    void Remove() override { ReturnToPool(); }

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
    void DispatchTargetEffects(const UnitAbility* unitAbility);
};

}  // namespace gorath
