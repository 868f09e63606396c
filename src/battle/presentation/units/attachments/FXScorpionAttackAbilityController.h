#pragma once

#include <memory>

#include "base/math/Curve.h"
#include "battle/presentation/units/attachments/GenericUnitVisual.h"

namespace gorath {

class Material;
class Renderer;

/// The glint that runs over the scorpion's sting as it strikes.
class FXScorpionAttackAbilityController : public GenericUnitVisual {
public:
    static void Describe(Fields<FXScorpionAttackAbilityController>& fields);

    void Activate(UnitController& /*unit*/) override {}
    /// For a clip's event.
    void AttackGlow();

private:
    /// Gives the sting a glow material of its own.
    void Start() override;
    Task Glow();

    Ref<Renderer> glowRend;
    /// The texture's vertical offset over the glow.
    Curve UVCurve;
    float glowDuration = 0.5f;
    std::shared_ptr<Material> runtimeMat;
};

}  // namespace gorath
