/*
 * Renders one note of one timbre to samples. Render works through blocks of 32 samples: Oscillate
 * fills a block, Colour filters it and Amplify shapes its level, in that order. Contours are read
 * once a block at the time as a share of held, while phases, filter states and the level carry
 * over from block to block, so a Voice can render only once and its blocks must run in sequence.
 */
#include "bake/sound/Voice.h"

#include <algorithm>
#include <array>
#include <span>

#include "bake/sound/Layer.h"

namespace gorath::bake::sound {
namespace {

/// Pitch, filters and level are worked out once for this many samples.
constexpr std::size_t blockSize = 32;

float Sine(float turns) {
    return std::sin(2 * pi * turns);
}

float Wrap(float phase) {
    return phase - std::floor(phase);
}

/// Rounds off the jump of a saw wave, which would otherwise alias.
float SmoothSaw(float phase, float step) {
    float value = 2 * phase - 1;
    // Within one step of the jump a parabola is added that takes both sides to 0: -1 becomes 0 at
    // phase 0, and nearly 1 becomes nearly 0 just below phase 1. One step away it has faded out.
    if (phase < step) {
        const float t = phase / step;
        value -= 2 * t - t * t - 1;
    } else if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        value -= t * t + 2 * t + 1;
    }
    return value;
}

/// A string: a burst of noise that goes round a delay line and mellows on every pass.
class PluckedString {
public:
    // Has to run before Next, which divides by the size of the line.
    void Pluck(Noise& noise) {
        line.resize(4096);
        float smoothed = 0;
        for (float& sample : line) sample = smoothed += 0.5f * (2 * noise.Next() - smoothed);
    }

    float Next(float step) {
        const auto size = static_cast<float>(line.size());
        // A step of 0.01 gives a period of 100 samples. The limits keep both reads below inside
        // the line, with an offset of at least 1.5.
        const float period = std::clamp(1 / step, 3.0f, size - 2);
        // The sample at head is the oldest, so size - period lies one period back. The mean of two
        // reads a sample apart damps high tones more than low ones, and that mellows the string.
        const float sample = 0.5f * (Read(size - period - 0.5f) + Read(size - period + 0.5f));
        line[head] = sample;
        head = (head + 1) % line.size();
        return sample;
    }

private:
    float Read(float offset) const {
        const auto whole = static_cast<std::size_t>(offset);
        return std::lerp(line[(head + whole) % line.size()], line[(head + whole + 1) % line.size()],
                         offset - static_cast<float>(whole));
    }

    Samples line;
    std::size_t head = 0;
};

/// Three resonances that turn a buzz into a vowel.
class Mouth {
public:
    void Open(const std::string& vowels) {
        for (const char vowel : vowels) {
            // A letter outside the six is not found, and at() then throws. "ai" gives the first
            // formant the points 760 and 300.
            const auto& frequencies = formantsOf.at(std::string_view("aeioum").find(vowel));
            for (std::size_t i = 0; i < 3; ++i) formants[i].points.push_back(frequencies[i]);
        }
    }

    void Shape(std::span<float> block, float progress, float throat) {
        for (std::size_t i = 0; i < 3; ++i) {
            filters[i].Tune(formants[i].Glide(progress) * throat, 5 + 3 * static_cast<float>(i));
        }
        for (float& sample : block) {
            // Between two peaks the neighbouring resonances run in nearly opposite phase, so the
            // middle one is subtracted to keep them from cancelling there.
            sample = 2.5f * filters[0].BandPass(sample) - 2.2f * filters[1].BandPass(sample) +
                     1.4f * filters[2].BandPass(sample);
        }
    }

private:
    static constexpr std::array<std::array<float, 3>, 6> formantsOf = {{
        {760, 1200, 2550},
        {500, 1850, 2550},
        {300, 2250, 3000},
        {480, 820, 2500},
        {320, 740, 2350},
        {240, 1000, 2200},
    }};

    std::array<Contour, 3> formants;
    std::array<Filter, 3> filters;
};

class Voice {
public:
    Voice(const Timbre& timbre, const Note& note, std::uint32_t seed)
        : timbre(timbre), note(note), noise(seed) {
        // What dies away by itself is left to ring, however short the note.
        held = timbre.decay > 0 && timbre.sustain == 0 ? timbre.attack + timbre.decay : note.length;
        if (timbre.wave == Wave::Pluck) string.Pluck(noise);
        if (timbre.wave == Wave::Voice) mouth.Open(note.vowels);
    }

    Samples Render() {
        // Rounds up past the end, so 64 samples become 96. The last block thus ends after the
        // release, where LevelAt is zero, and the sound stops without a click.
        Samples samples((SampleCount(held + timbre.release) / blockSize + 1) * blockSize);
        for (std::size_t start = 0; start < samples.size(); start += blockSize) {
            const std::span<float> block(&samples[start], blockSize);
            const float time = static_cast<float>(start) / sampleRate;
            Oscillate(block, time);
            Colour(block, time / held);
            Amplify(block, LevelAt(static_cast<float>(start + blockSize) / sampleRate));
        }
        return samples;
    }

private:
    void Oscillate(std::span<float> block, float time) {
        const float progress = time / held;
        const float frequency =
            note.pitch.Glide(progress) * timbre.ratio.Glide(progress) *
            FromSemitones(timbre.vibrato.depth * Sine(timbre.vibrato.rate * time));
        // In turns for each sample: 440 Hz is about 0.00998. The limit stays below half a turn,
        // the highest tone that the sample rate can carry.
        const float step = std::min(frequency * note.tune / sampleRate, 0.45f);
        const float index = timbre.fmIndex.Linear(progress) / (2 * pi);
        const float spread = FromSemitones(timbre.detuneCents / 100);
        for (float& sample : block) {
            float bend = 0;
            if (timbre.fmRatio > 0) {
                bend = index * Sine(modulator);
                modulator = Wrap(modulator + step * timbre.fmRatio);
            }
            sample = Advance(phases[0], step, bend);
            if (timbre.detuneCents > 0) {
                sample += Advance(phases[1], step * spread, bend);
                sample += Advance(phases[2], step / spread, bend);
                sample *= 0.55f;
            }
        }
    }

    float Advance(float& phase, float step, float bend) {
        const float at = bend == 0 ? phase : Wrap(phase + bend);
        phase += step;
        if (phase >= 1) phase -= 1;
        switch (timbre.wave) {
            case Wave::Sine: return Sine(at);
            case Wave::Triangle: return 4 * std::abs(at - 0.5f) - 1;
            case Wave::Saw: return SmoothSaw(at, step);
            // A saw less the same saw half a turn on: -0.5 - 0.5 = -1 at a quarter turn and 1 at
            // three quarters.
            case Wave::Square: return SmoothSaw(at, step) - SmoothSaw(Wrap(at + 0.5f), step);
            case Wave::Noise: return noise.Next();
            case Wave::Pluck: return string.Next(step);
            case Wave::Voice:
                return std::lerp(SmoothSaw(at, step), 1.5f * noise.Next(), timbre.breath);
        }
        return 0;
    }

    void Colour(std::span<float> block, float progress) {
        if (timbre.wave == Wave::Voice) mouth.Shape(block, progress, timbre.throat * note.tune);
        if (timbre.drive > 0) {
            for (float& sample : block) sample = std::tanh(sample * timbre.drive);
        }
        Sweep<&Filter::LowPass>(block, lowpass, timbre.lowpass, progress);
        Sweep<&Filter::HighPass>(block, highpass, timbre.highpass, progress);
        Sweep<&Filter::BandPass>(block, bandpass, timbre.bandpass, progress);
    }

    template <float (Filter::*Pass)(float)>
    void Sweep(std::span<float> block, Filter& filter, const Contour& frequency, float progress) {
        if (!frequency) return;
        filter.Tune(frequency.Glide(progress) * note.tune, timbre.resonance);
        for (float& sample : block) sample = (filter.*Pass)(sample);
    }

    void Amplify(std::span<float> block, float target) {
        // Walks evenly from the level at the end of the last block to the new one, since a jump
        // every 32 samples would be heard as a buzz.
        const float change = (target - level) / blockSize;
        for (float& sample : block) sample *= level += change;
        level = target;
    }

    /// Attack and release are quarter sines, so a release laid over an attack keeps its power.
    float LevelAt(float time) const {
        float value = Sine(0.25f * std::min(time / timbre.attack, 1.0f));
        if (timbre.decay > 0 && time > timbre.attack) {
            // Falls by 60 dB over decay, towards sustain. With sustain 0.5 and half the decay
            // gone, -30 dB is 0.032 and the value 0.516.
            value *= std::lerp(timbre.sustain, 1.0f,
                               FromDecibels(-60 * (time - timbre.attack) / timbre.decay));
        }
        if (time > held) value *= Sine(0.25f * std::max(1 - (time - held) / timbre.release, 0.0f));
        // The quarter turn back starts the tremolo at full level; a depth of 0.4 swings it between
        // 1 and 0.6.
        value *=
            1 - timbre.tremolo.depth * (0.5f + 0.5f * Sine(timbre.tremolo.rate * time - 0.25f));
        return value * timbre.swell.Linear(time / held);
    }

    const Timbre& timbre;
    const Note& note;
    float held = 0;
    Noise noise;
    std::array<float, 3> phases{0, 0.37f, 0.71f};
    float modulator = 0;
    PluckedString string;
    Mouth mouth;
    Filter lowpass, highpass, bandpass;
    float level = 0;
};

}  // namespace

Samples RenderVoice(const Timbre& timbre, const Note& note, std::uint32_t seed) {
    return Voice(timbre, note, seed).Render();
}

}  // namespace gorath::bake::sound
