/*
 * Groups three sounds with the spell reference by which `GorathAudioManager::GetSpellAudio` finds
 * them.
 */
#pragma once

#include "foundation/sound/IGameAudio.h"
#include "gamedata/spells/SpellReference.h"

namespace gorath {

struct SpellData;

/// The sounds of one spell.
struct SpellAudio : IGameAudio {
    static void Describe(Fields<SpellAudio>& fields);

    std::string name() const override;
    void SetSpell(const SpellData& spellData);

    SpellReference spell;
    // A sound that the definitions leave out keeps this value.
    AudioClipData impact = AudioClipData::None();
    AudioClipData sustain = AudioClipData::None();
    AudioClipData termination = AudioClipData::None();
};

}  // namespace gorath
