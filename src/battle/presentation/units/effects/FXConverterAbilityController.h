#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

class ParticleSystem;

/// The burst on a unit that is charmed over to the other side.
class FXConverterAbilityController : public AbilityVFXController {
public:
    static void Describe(Fields<FXConverterAbilityController>& fields);
    void ResetPoolable() override;

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;

    Ref<ParticleSystem> particles;
};

}  // namespace gorath
