#pragma once

#include "base/math/Curve.h"
#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

class Renderer;

/// The fading glow on a unit that is hit.
class FXAttackImpactAbilityController : public AbilityVFXController {
public:
    static void Describe(Fields<FXAttackImpactAbilityController>& fields);

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;

    Ref<Renderer> rend;
    float animDuration = 0.3f;
    /// Over 0..1.
    Curve alphaCurve;
};

}  // namespace gorath
