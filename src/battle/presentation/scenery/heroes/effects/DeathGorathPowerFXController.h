#pragma once

#include "base/math/Curve.h"
#include "battle/presentation/scenery/heroes/effects/GorathPowerFXController.h"

namespace gorath {

class Renderer;

/// The reaper's power: a veil of ghosts that rises and fades.
class DeathGorathPowerFXController : public GorathPowerFXController {
public:
    static void Describe(Fields<DeathGorathPowerFXController>& fields);

    void Show() override;

private:
    void Start() override;
    Task CoRise();

    Ref<Renderer> rend;
    /// Both are read from 0 to 2.7, which takes the square of that in seconds.
    Curve uvCurve;
    Curve alphaCurve;
};

}  // namespace gorath
