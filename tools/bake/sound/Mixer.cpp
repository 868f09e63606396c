/*
 * Plays layers into a set of channels by walking down through the instruments they use. Every
 * level refines a Cue, combining its own settings with those handed down, until a layer with a
 * timbre is rendered and added at the place the cue gives. Random numbers are drawn in playing
 * order from one generator, so the same layers and seed give the same mix, while an added layer
 * can change the noise of those after it.
 */
#include "bake/sound/Mixer.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "bake/sound/Layer.h"
#include "bake/sound/Voice.h"

namespace gorath::bake::sound {
namespace {

/// A note and its place in the mix, handed down from a layer to the instrument that it uses.
struct Cue {
    Note note;
    float start = 0;
    float gain = 1;
    float pan = 0;
};

class Mixer {
public:
    Mixer(int channelCount, std::uint32_t seed) : channels(channelCount), chance(seed) {}

    void Play(const std::vector<Layer>& layers, const Cue& outer) {
        for (const Layer& layer : layers) {
            for (int repeat = 0; repeat < layer.repeats; ++repeat) {
                PlayPattern(layer, CueFor(layer, static_cast<float>(repeat), outer));
            }
        }
    }

    Channels channels;

private:
    // Takes the cue by value, so repeats don't affect each other. Pitch and vowels replace what
    // was handed down, tune and gain multiply, and start and pan add up. With a fade of 0.5, the
    // third playing has `repeat` 2 and a quarter of the gain.
    Cue CueFor(const Layer& layer, float repeat, Cue cue) {
        if (layer.pitch) cue.note.pitch = layer.pitch;
        if (!layer.vowels.empty()) cue.note.vowels = layer.vowels;
        cue.note.tune *= layer.tune;
        cue.start += layer.at + layer.every * repeat;
        cue.gain *= layer.gain * std::pow(layer.fade, repeat);
        cue.pan = std::clamp(cue.pan + layer.pan, -1.0f, 1.0f);
        if (layer.scatter > 0) {
            cue.note.tune *= FromSemitones(layer.scatter * chance.Next());
            // The first playing keeps its exact time.
            if (repeat > 0) cue.start += 0.4f * layer.every * chance.Next();
        }
        return cue;
    }

    void PlayPattern(const Layer& layer, const Cue& pattern) {
        for (const PatternNote& note : layer.notes) {
            Cue cue = pattern;
            cue.start += note.start;
            cue.gain *= note.gain;
            if (note.frequency > 0) cue.note.pitch = {{note.frequency}};
            // The layer's own length wins, then that of the pattern note, then the one handed
            // down.
            cue.note.length =
                layer.length.value_or(note.length > 0 ? note.length : cue.note.length);
            if (layer.instrument) {
                Play(*layer.instrument, cue);
            } else {
                Add(Render(layer.timbre, cue.note), cue);
            }
        }
    }

    /// Music plays the same few notes again and again; each is synthesised once.
    const Samples& Render(const Timbre& timbre, const Note& note) {
        // The key holds the address of the timbre, so layers must not move while mixing. An empty
        // entry means not yet rendered, and only then is a noise seed drawn; later uses repeat the
        // same samples. Scatter alters the tune, and with it the key, so strayed repeats are
        // synthesised separately.
        Samples& samples =
            rendered[{&timbre, note.pitch.points, note.length, note.tune, note.vowels}];
        if (samples.empty()) samples = RenderVoice(timbre, note, chance.NextBits());
        return samples;
    }

    void Add(const Samples& samples, const Cue& cue) {
        const std::size_t start = SampleCount(cue.start);
        for (std::size_t side = 0; side < channels.size(); ++side) {
            Samples& channel = channels[side];
            // All channels grow alike, so they stay equally long.
            channel.resize(std::max(channel.size(), start + samples.size()));
            const float toward = channels.size() == 1 ? 0 : side == 0 ? -cue.pan : cue.pan;
            // Keeps the combined power of a stereo pair constant: in the middle both sides have a
            // factor of 1, and at a pan of 1 the left has 0 and the right about 1.41. Mono ignores
            // pan.
            const float gain = cue.gain * std::sqrt(1 + toward);
            for (std::size_t i = 0; i < samples.size(); ++i)
                channel[start + i] += gain * samples[i];
        }
    }

    Noise chance;
    std::map<std::tuple<const Timbre*, std::vector<float>, float, float, std::string>, Samples>
        rendered;
};

}  // namespace

Channels Mix(const std::vector<Layer>& layers, int channelCount, float tune, std::uint32_t seed) {
    Mixer mixer(channelCount, seed);
    mixer.Play(layers, {.note = {.tune = tune}});
    return std::move(mixer.channels);
}

}  // namespace gorath::bake::sound
