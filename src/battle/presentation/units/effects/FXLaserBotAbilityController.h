#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"

namespace gorath {

struct AudioClipData;

/// The laser bot's beam down its lane, with its sound and the flashes of those that it burns.
class FXLaserBotAbilityController : public AbilityVFXController {
public:
    static void Describe(Fields<FXLaserBotAbilityController>& fields);

    /// Cuts the beam and its sound short.
    void Remove() override;

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
    void PlaySound();
    void FlashUnitsInFront();

    float duration = 1.967f;
    Ref<const AudioClipData> audioClip;
};

}  // namespace gorath
