/*
 * Reads the YAML of recipes into layers, timbres and instruments, checking names and ranges on the
 * way so that mistakes fail at the node that holds them. ReadInstruments and ReadLayers both go
 * through ReadLayer, which either links to an instrument already read or reads a timbre of its
 * own. Layers keep plain pointers to instruments, so the map must outlive them. Pattern times are
 * turned into seconds here, whether they were written in steps or in bars.
 */
#include "bake/sound/Layer.h"

#include <fmt/format.h>

#include "bake/Node.h"
#include "bake/sound/Signal.h"

namespace gorath::bake::sound {
namespace {

constexpr float maxSeconds = 120;

const std::string playingKeys =
    "pitch length vowels at gain pan tune notes step bars octave repeat every scatter fade";
// The leading space matters: this is appended to playingKeys, and without it "fade" and "wave"
// would merge into one key.
const std::string timbreKeys =
    " wave ratio detune fm index throat breath vibrato tremolo lowpass highpass bandpass q drive"
    " attack decay sustain release swell";

// Gives a plain number the same signature as ReadFrequency, so that either can be passed to
// ReadContour.
float ReadLevel(const Node& node) {
    return node.AsFloat();
}

// A single value becomes a contour of one point, which holds steady for the whole note. An empty
// list fails, because Contour can't be evaluated without points; only a fallback can be empty, and
// that marks the contour as unset.
Contour ReadContour(const Node& node, float (*read)(const Node&), Contour fallback = {}) {
    if (node.IsNull()) return fallback;
    if (!node.IsList()) return {{read(node)}};
    Contour contour;
    for (const Node& point : node.AsList()) contour.points.push_back(read(point));
    if (!contour) node.Fail("needs at least one value");
    return contour;
}

std::pair<float, float> ReadPair(const Node& node) {
    if (node.AsList().size() != 2) node.Fail("needs two numbers");
    return {node.items[0].AsFloat(), node.items[1].AsFloat()};
}

Wobble ReadWobble(const Node& node) {
    if (node.IsNull()) return {};
    const auto [rate, depth] = ReadPair(node);
    return {rate, depth};
}

Wave ReadWave(const Node& node) {
    static const std::map<std::string, Wave> waves = {
        {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
        {"square", Wave::Square}, {"noise", Wave::Noise},       {"pluck", Wave::Pluck},
        {"voice", Wave::Voice},
    };
    const auto found = waves.find(node.AsText());
    if (found == waves.end()) node.Fail("no wave \"" + node.AsText() + "\"");
    return found->second;
}

// Fallbacks taken from `timbre` are the defaults of the struct, so those are changed in the header
// and not here.
Timbre ReadTimbre(const Node& node) {
    Timbre timbre;
    timbre.wave = ReadWave(node.At("wave"));
    timbre.ratio = ReadContour(node["ratio"], ReadFrequency, timbre.ratio);
    timbre.detuneCents = ReadNumber(node, "detune", 0, 0, 200);
    timbre.fmRatio = ReadNumber(node, "fm", 0, 0, 50);
    // An absent index means a steady 1, whereas the struct itself starts with an empty contour.
    timbre.fmIndex = ReadContour(node["index"], ReadLevel, {{1}});
    timbre.throat = ReadNumber(node, "throat", timbre.throat, 0.3f, 3);
    timbre.breath = ReadNumber(node, "breath", timbre.breath, 0, 1);
    timbre.vibrato = ReadWobble(node["vibrato"]);
    timbre.tremolo = ReadWobble(node["tremolo"]);
    timbre.lowpass = ReadContour(node["lowpass"], ReadFrequency);
    timbre.highpass = ReadContour(node["highpass"], ReadFrequency);
    timbre.bandpass = ReadContour(node["bandpass"], ReadFrequency);
    timbre.resonance = ReadNumber(node, "q", timbre.resonance, 0.1f, 50);
    timbre.drive = ReadNumber(node, "drive", 0, 0, 50);
    timbre.attack = ReadNumber(node, "attack", timbre.attack, 0.0005f, maxSeconds);
    timbre.decay = ReadNumber(node, "decay", 0, 0, maxSeconds);
    timbre.sustain = ReadNumber(node, "sustain", 0, 0, 1);
    timbre.release = ReadNumber(node, "release", timbre.release, 0.001f, maxSeconds);
    timbre.swell = ReadContour(node["swell"], ReadLevel, timbre.swell);
    return timbre;
}

// Bars are written from 1 with both ends included, while ReadBars is given a start counted from 0:
// bars [3, 4] are passed on as 2 and 4. Without `bars` the track covers all the chords. The range
// check also catches a score with no chords, since its last bar, 0, comes before the first.
std::vector<PatternNote> ReadTrack(const Node& node, const Score& score) {
    const auto barCount = static_cast<float>(score.chords.size());
    const auto [first, last] =
        node.Find("bars") ? ReadPair(node["bars"]) : std::pair{1.0f, barCount};
    if (first < 1 || last < first || last > barCount) node["bars"].Fail("lies outside the chords");
    return ReadBars(node["notes"], static_cast<int>(first) - 1, static_cast<int>(last),
                    score.chords, static_cast<int>(ReadNumber(node, "octave", 4, 1, 7)));
}

std::vector<PatternNote> ReadNotes(const Node& node, const Score* score) {
    std::vector<PatternNote> notes = score ? ReadTrack(node, *score) : ReadSteps(node["notes"]);
    // Within a score a time of 1 is one bar; elsewhere it is one step. With the default step of
    // 0.1, a note at 4 starts after 0.4 seconds.
    const float unit = score ? score->barSeconds : ReadNumber(node, "step", 0.1f, 0.001f, 10);
    for (PatternNote& note : notes) {
        note.start *= unit;
        note.length *= unit;
    }
    return notes;
}

// The result is kept as a pointer. Adding further instruments to the std::map leaves it valid, but
// a copy of the map would hold layers that still point into the original.
const Instrument& FindInstrument(const Node& name, const Instruments& instruments) {
    const auto found = instruments.find(name.AsText());
    if (found == instruments.end()) name.Fail("no instrument \"" + name.AsText() + "\"");
    return found->second;
}

Layer ReadLayer(const Node& node, const Instruments& instruments, const Score* score) {
    Layer layer;
    if (const Node* name = node.Find("use")) {
        // A layer that uses an instrument plays no timbre of its own, so timbre keys are refused.
        node.AllowOnly(playingKeys + " use");
        layer.instrument = &FindInstrument(*name, instruments);
    } else {
        node.AllowOnly(playingKeys + timbreKeys);
        layer.timbre = ReadTimbre(node);
    }
    layer.pitch = ReadContour(node["pitch"], ReadFrequency);
    // Left unset when absent, so that the mixer can take the length from the pattern or from the
    // outer layer. The fallback of 0 is never used, as the key is known to be there.
    if (node.Find("length")) layer.length = ReadNumber(node, "length", 0, 0.001f, maxSeconds);
    if (const Node* vowels = node.Find("vowels")) {
        layer.vowels = vowels->AsText();
        if (layer.vowels.find_first_not_of("aeioum") != std::string::npos) {
            vowels->Fail("may hold only a, e, i, o, u and m");
        }
    }
    layer.at = ReadNumber(node, "at", 0, 0, maxSeconds);
    layer.gain = ReadNumber(node, "gain", 1, 0, 50);
    layer.pan = ReadNumber(node, "pan", 0, -1, 1);
    layer.tune = FromSemitones(ReadNumber(node, "tune", 0, -48, 48));
    // Without `notes` the layer keeps its default pattern of one hit.
    if (node.Find("notes")) layer.notes = ReadNotes(node, score);
    // Counts the first playing too, so 1 means no repetition; a fraction is dropped.
    layer.repeats = static_cast<int>(ReadNumber(node, "repeat", 1, 1, 500));
    layer.every = ReadNumber(node, "every", 0.1f, 0, maxSeconds);
    layer.scatter = ReadNumber(node, "scatter", 0, 0, 24);
    layer.fade = ReadNumber(node, "fade", 1, 0, 2);
    return layer;
}

}  // namespace

// The map being filled is also the one that names are looked up in, and an entry is added only
// after its layers are read. An instrument that names itself or a later one therefore fails, which
// rules out cycles and lets the mixer recurse without a depth check. No score is passed, so
// patterns inside instruments are timed in steps.
Instruments ReadInstruments(const Node& node) {
    Instruments instruments;
    for (const auto& [name, layers] : node.AsMap()) {
        instruments.emplace(name, ReadLayers(layers, instruments));
    }
    return instruments;
}

std::vector<Layer> ReadLayers(const Node& node, const Instruments& instruments,
                              const Score* score) {
    std::vector<Layer> layers;
    for (const Node& layer : node.AsList()) layers.push_back(ReadLayer(layer, instruments, score));
    return layers;
}

// Both limits are allowed values. The fallback is returned unchecked, so it may lie outside them.
float ReadNumber(const Node& owner, const char* key, float fallback, float min, float max) {
    const Node* node = owner.Find(key);
    if (!node) return fallback;
    const float value = node->AsFloat();
    if (value < min || value > max) node->Fail(fmt::format("must be from {} to {}", min, max));
    return value;
}

}  // namespace gorath::bake::sound
