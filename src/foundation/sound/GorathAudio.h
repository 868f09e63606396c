/*
 * Groups one hero's voice lines with the reference that says whose they are.
 */
#pragma once

#include "foundation/sound/IGameAudio.h"
#include "gamedata/heroes/GorathReference.h"

namespace gorath {

// A declaration is enough, since only a reference to the type is used here.
struct GorathData;

/// One hero's voice.
struct GorathAudio : IGameAudio {
    static void Describe(Fields<GorathAudio>& fields);

    std::string name() const override;
    /// Binds the set to the hero: its id and its record.
    void SetGorath(const GorathData& gorathData);

    GorathReference gorath;
    // Also decides for the whole set: GorathAudioController plays no line of a hero whose enter is
    // None.
    AudioClipData enter = AudioClipData::None();
    AudioClipData enterAlt = AudioClipData::None();
    AudioClipData win = AudioClipData::None();
    AudioClipData lose = AudioClipData::None();
    AudioClipData manaPotion = AudioClipData::None();
    AudioClipData gorathPower = AudioClipData::None();
    AudioClipData positive = AudioClipData::None();
    AudioClipData negative = AudioClipData::None();
    AudioClipData villageShotImpact = AudioClipData::None();
    float panningDegree = 0.3f;
};

}  // namespace gorath
