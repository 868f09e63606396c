#pragma once

#include "battle/presentation/units/effects/AbilityVFXController.h"
#include "foundation/sound/GorathAudioPlayer.h"

namespace gorath {

struct AudioClipData;

/// The laser bot's beam down its lane, with its sound and the flashes of those that it burns.
class FXLaserBotAbilityController : public AbilityVFXController {
public:
    static void Describe(Fields<FXLaserBotAbilityController>& fields);

    /// Cuts the beam and its own sound short; another bot's beam of the same sound plays on.
    void Remove() override;

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
    void PlaySound();
    void FlashUnitsInFront();

    float duration = 1.967f;
    Ref<const AudioClipData> audioClip;
    /// Where this showing's sound plays: the definition is shared by every laser bot.
    PlayedSound beamSound;
};

}  // namespace gorath
