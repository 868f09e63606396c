/*
 * Declares a pooled effect that plays after a settable delay and can be sent back early through
 * Remove.
 */
#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

/// The flare of the necromancer's staff.
class FXNecromancerAbilityController : public AbilityVFXController {
public:
    static void Describe(Fields<FXNecromancerAbilityController>& fields);

    void Remove() override { ReturnToPool(); }

private:
    void Awake() override;
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;

    // Seconds between being attached and playing.
    float delay = 0.35f;
};

}  // namespace gorath
