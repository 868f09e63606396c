#pragma once

#include <vector>

namespace gorath::bake {
class Node;
}

namespace gorath::bake::sound {

/// The root, third, fifth and octave of a chord, in semitones above C.
struct Chord {
    int root = 0;
    bool minor = false;

    int Tone(char degree) const;
};

/// One note of a pattern. Times are in steps or in bars, as the pattern was read.
struct PatternNote {
    float start = 0;
    float length = 0;
    float frequency = 0;  ///< Zero for a plain hit, which keeps the layer's own pitch.
    float gain = 1;
};

/// "A4" or 440.
float ReadFrequency(const Node& node);

/// "Dm Bb F C", one chord to a bar.
std::vector<Chord> ReadChords(const Node& node);

/// Notes one step apart: "C5 E5 G5 - . C6".
std::vector<PatternNote> ReadSteps(const Node& node);

/// Bars divided by "|", each shared evenly among its notes, repeated to fill the bars from `first`
/// up to `end`. Chord degrees follow `chords`, with the root in `octave`.
std::vector<PatternNote> ReadBars(const Node& node, int first, int end,
                                  const std::vector<Chord>& chords, int octave);

}  // namespace gorath::bake::sound
