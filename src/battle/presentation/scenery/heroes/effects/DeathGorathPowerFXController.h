#pragma once

#include "base/math/Curve.h"
#include "battle/presentation/scenery/heroes/effects/GorathPowerFXController.h"

namespace gorath {

class Material;
class Renderer;

/// The reaper's power: a veil of ghosts that rises and fades.
///
/// There is no editing tool here, so no key shows it for a developer.
class DeathGorathPowerFXController : public GorathPowerFXController {
public:
    static void Describe(Fields<DeathGorathPowerFXController>& fields);

    void Show() override;
    /// Switches the veil, for a preview.
    void ToggleEffect(bool on);

private:
    void Start() override;
    Task CoRise();

    Ref<Renderer> rend;
    /// Both are read from 0 to 2.7, which takes the square of that in seconds.
    Curve uvCurve;
    Curve alphaCurve;
    /// The veil's own copy of its material, which the fade and the scroll write to.
    std::shared_ptr<Material> runtimeMat;
};

}  // namespace gorath
