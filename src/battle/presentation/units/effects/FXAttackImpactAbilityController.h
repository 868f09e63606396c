#pragma once

#include <memory>

#include "base/math/Curve.h"
#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

class Material;
class Renderer;

/// The fading glow on a unit that is hit.
class FXAttackImpactAbilityController : public AbilityVFXController {
public:
    static void Describe(Fields<FXAttackImpactAbilityController>& fields);

private:
    void Start() override;
    void MakeRuntimeMaterial();
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;

    Ref<Renderer> rend;
    float animDuration = 0.3f;
    /// Over 0..1.
    Curve alphaCurve;
    /// Its own, so that one glow fades alone.
    std::shared_ptr<Material> runtimeMat;
};

}  // namespace gorath
