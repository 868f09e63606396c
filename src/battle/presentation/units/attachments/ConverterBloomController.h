#pragma once

#include "battle/presentation/units/attachments/GenericUnitVisual.h"

namespace gorath {

class ParticleSystem;
class Renderer;

/// The charmer's glow, tilted toward the camera whichever way he marches.
class ConverterBloomController : public GenericUnitVisual {
public:
    void Activate(UnitController& unit) override;

private:
    void Awake() override;

    Ref<UnitController> unitController;
    Ref<Renderer> bloomRenderer;
    Ref<ParticleSystem> particles;
};

}  // namespace gorath
