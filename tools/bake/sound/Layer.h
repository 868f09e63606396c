#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/sound/Contour.h"
#include "bake/sound/Pattern.h"

namespace gorath::bake {
class Node;
}

namespace gorath::bake::sound {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Pluck, Voice };

/// A slow swing of pitch or level.
struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// How one voice sounds, apart from what it is asked to play.
struct Timbre {
    Wave wave = Wave::Sine;
    Contour ratio{{1}};
    float detuneCents = 0;
    float fmRatio = 0;
    Contour fmIndex;
    float throat = 1;  ///< Scales a voice's formants: small creatures have high ones.
    float breath = 0.05f;
    Wobble vibrato, tremolo;
    Contour lowpass, highpass, bandpass;
    float resonance = 0.8f;
    float drive = 0;

    float attack = 0.002f;
    float decay = 0;  ///< Seconds to fall by 60 dB toward `sustain`; zero holds the level.
    float sustain = 0;
    float release = 0.02f;
    Contour swell{{1}};
};

struct Layer;
using Instrument = std::vector<Layer>;
using Instruments = std::map<std::string, Instrument>;

/// One line of a recipe: a voice or an instrument, with when and how it is played. What it leaves
/// unset it takes from the layer that uses it.
struct Layer {
    const Instrument* instrument = nullptr;  ///< Played in place of `timbre`.
    Timbre timbre;

    Contour pitch;
    std::optional<float> length;
    std::string vowels;
    float at = 0;
    float gain = 1;
    float pan = 0;
    float tune = 1;  ///< Scales every frequency, those of the filters too.

    /// Times in seconds. A layer without a pattern has one plain hit of no length.
    std::vector<PatternNote> notes{PatternNote{}};
    int repeats = 1;
    float every = 0;
    float scatter = 0;  ///< Semitones by which each repeat strays; its timing strays too.
    float fade = 1;     ///< The gain of each repeat against the one before.
};

/// The bars that the layers of a piece of music are written in.
struct Score {
    float barSeconds = 0;
    std::vector<Chord> chords;
};

/// An instrument may use those above it.
Instruments ReadInstruments(const Node& node);

/// The layers point into `instruments`. `score` is null outside music.
std::vector<Layer> ReadLayers(const Node& node, const Instruments& instruments,
                              const Score* score = nullptr);

/// A member that may be absent, and must otherwise lie from `min` to `max`.
float ReadNumber(const Node& owner, const char* key, float fallback, float min, float max);

}  // namespace gorath::bake::sound
