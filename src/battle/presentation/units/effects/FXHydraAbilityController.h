#pragma once

#include <vector>

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

class ParticleSystem;

/// The spray from which a hydra's new head grows.
class FXHydraAbilityController : public AbilityVFXController {
public:
    static void Describe(Fields<FXHydraAbilityController>& fields);

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;

    float duration = 1.5f;
    Ref<ParticleSystem> particles;
    /// By lane id.
    std::vector<float> laneScales{1.75f, 1.3f, 1};
};

}  // namespace gorath
