#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// The glow on a unit that is mended.
class FXHealerTarget : public AbilityVFXController {
public:
    /// The preview hook.
    using AbilityVFXController::Test;
    static void Describe(Fields<FXHealerTarget>& fields);

    void Remove() override { ReturnToPool(); }

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;

    float delay = 0.18f;
};

}  // namespace gorath
