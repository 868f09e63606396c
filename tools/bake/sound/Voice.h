#pragma once

#include <cstdint>
#include <string>

#include "bake/sound/Contour.h"
#include "bake/sound/Signal.h"

namespace gorath::bake::sound {

struct Timbre;

/// What a voice is asked to play.
struct Note {
    Contour pitch{{440}};
    float length = 0.25f;  ///< Seconds until the release begins.
    float tune = 1;
    std::string vowels = "a";
};

/// One oscillator through its filters and envelope, from silence to silence.
Samples RenderVoice(const Timbre& timbre, const Note& note, std::uint32_t seed);

}  // namespace gorath::bake::sound
