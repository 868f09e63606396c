/*
 * Carries a finished mix through filtering, reverb, looping, loudness, limiting and trimming, and
 * encodes the result as WAV. The steps change the channels in place, and some lengthen or shorten
 * them. Several take the length from the first channel, so all channels must be equally long and
 * there must be at least one. The order matters: SetLoudness may push peaks past full scale, and
 * Limit brings them down again before EncodeWav converts them to integers.
 */
#include "bake/sound/Mastering.h"

#include <algorithm>
#include <array>

namespace gorath::bake::sound {
namespace {

// A ring buffer: `head` marks the oldest sample, which the next Push overwrites, so a sample comes
// back after as many pushes as the line is long. Read oldest() before pushing. The length must not
// be zero.
class DelayLine {
public:
    explicit DelayLine(std::size_t length) : samples(length) {}

    float oldest() const { return samples[head]; }

    void Push(float sample) {
        samples[head] = sample;
        if (++head == samples.size()) head = 0;
    }

private:
    Samples samples;
    std::size_t head = 0;
};

/// All-pass stages smear each sound, and echoes of unrelated lengths then feed one another.
class Room {
public:
    /// Rooms of different `width` sound alike but share no echo, which makes a stereo pair wide.
    Room(float seconds, std::size_t width) {
        lowCut.Tune(220, 0.7f);
        for (const std::size_t length : {149, 373, 557}) diffusers.emplace_back(length + width);
        for (const std::size_t length : {1213, 1499, 1787, 2089, 2423, 2791}) {
            const float lap = static_cast<float>(length + width) / sampleRate;
            // The loss per lap is chosen so that every line falls by 60 dB in `seconds`, whatever
            // its length. With 2 seconds and a lap of 0.05, each lap loses 1.5 dB, and 40 laps
            // make 60.
            echoes.push_back({DelayLine(length + width), FromDecibels(-60 * lap / seconds)});
        }
    }

    float Next(float input) {
        // The tiny offset keeps the feedback loops from decaying into denormal numbers, which can
        // be very slow to compute with.
        input = lowCut.HighPass(input) + 1e-12f;
        for (DelayLine& diffuser : diffusers) {
            // The same factor forward and back, with opposite signs, makes this an all-pass: it
            // spreads a sound in time but leaves the balance of frequencies alone.
            const float fed = input + 0.6f * diffuser.oldest();
            input = diffuser.oldest() - 0.6f * fed;
            diffuser.Push(fed);
        }
        float sum = 0;
        for (Echo& echo : echoes) {
            // Moving only 0.6 of the way to the new value is a simple low-pass, so high
            // frequencies die away sooner with every lap.
            echo.dulled += 0.6f * (echo.line.oldest() * echo.gain - echo.dulled);
            sum += echo.dulled;
        }
        const float reflected = 2 * sum / static_cast<float>(echoes.size());
        // Needs the sum over all lines, hence the second loop. Subtracting twice the mean mixes
        // the lines without changing their total energy: a lone 1 among six becomes 2/3, the
        // others -1/3, and the squares still add up to 1. Only the gain and the dulling make the
        // room fade.
        for (Echo& echo : echoes) echo.line.Push(input + echo.dulled - reflected);
        return reflected;
    }

private:
    struct Echo {
        DelayLine line;
        float gain = 0;
        float dulled = 0;
    };

    Filter lowCut;
    std::vector<DelayLine> diffusers;
    std::vector<Echo> echoes;
};

float PeakAt(const Channels& channels, std::size_t index) {
    float peak = 0;
    for (const Samples& channel : channels) peak = std::max(peak, std::abs(channel[index]));
    return peak;
}

/// Lets no gain exceed the one before it by more than a ramp of `seconds` would.
template <class Iterator>
void Ease(Iterator first, Iterator last, float seconds, bool looping) {
    // Drops are taken at once and only rises are slowed: with a rise of 0.25, the gains 1, 0.5, 1,
    // 1 become 1, 0.5, 0.75, 1. For a loop, a second lap starts from the gain at the end of the
    // first, so that a ramp can cross the seam.
    const float rise = 1 / (seconds * sampleRate);
    float gain = 1;
    for (int lap = 0; lap < (looping ? 2 : 1); ++lap) {
        for (Iterator it = first; it != last; ++it) *it = gain = std::min(*it, gain + rise);
    }
}

// Lowest byte first, as WAV requires: 0x1234 in two bytes gives 0x34, 0x12.
void Append(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

void RemoveRumble(Channels& channels) {
    for (Samples& channel : channels) {
        Filter filter;
        filter.Tune(30, 0.7f);
        // Silence for the filter to ring out into.
        channel.resize(channel.size() + SampleCount(0.1f));
        for (float& sample : channel) sample = filter.HighPass(sample);
    }
}

void AddReverb(Channels& channels, float amount, float seconds) {
    std::size_t width = 0;
    for (Samples& channel : channels) {
        Room room(seconds, width);
        channel.resize(channel.size() + SampleCount(seconds));
        for (float& sample : channel) sample += amount * room.Next(sample);
        width += 46;
    }
}

void FoldIntoLoop(Channels& channels, std::size_t length) {
    for (Samples& channel : channels) {
        // The remainder lets a tail longer than the loop wrap more than once: with a length of
        // 100, sample 250 lands on 50. A channel shorter than `length` is padded with silence.
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
}

bool SetLoudness(Channels& channels, float decibels) {
    const std::size_t window = SampleCount(0.1f);
    double loudest = 0;
    for (const Samples& channel : channels) {
        double energy = 0;
        for (std::size_t i = 0; i < channel.size(); ++i) {
            energy += channel[i] * channel[i];
            // Keeps a running sum over the last tenth of a second instead of adding up each window
            // afresh.
            if (i >= window) energy -= channel[i - window] * channel[i - window];
            loudest = std::max(loudest, energy);
        }
    }
    // Divides by the full window even if the sound is shorter, so a brief click counts as quieter
    // than its peak suggests. The loudest channel sets one gain for all, which preserves the
    // stereo balance.
    const auto level = static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
    if (!(level > 1e-6f)) return false;
    const float gain = FromDecibels(decibels) / level;
    for (Samples& channel : channels) {
        for (float& sample : channel) sample *= gain;
    }
    return true;
}

void Limit(Channels& channels, bool looping) {
    const float ceiling = FromDecibels(-1);
    Samples gains(channels.front().size());
    for (std::size_t i = 0; i < gains.size(); ++i) {
        gains[i] = ceiling / std::max(PeakAt(channels, i), ceiling);
    }
    // Forwards, this shapes the recovery after a peak over 0.08 seconds; backwards, it lowers the
    // level during the 0.004 seconds before one. Neither pass raises a gain, so the ceiling still
    // holds.
    Ease(gains.begin(), gains.end(), 0.08f, looping);
    Ease(gains.rbegin(), gains.rend(), 0.004f, looping);
    for (Samples& channel : channels) {
        for (std::size_t i = 0; i < gains.size(); ++i) channel[i] *= gains[i];
    }
}

void TrimSilence(Channels& channels) {
    const float audible = FromDecibels(-54);
    std::size_t length = channels.front().size();
    while (length > 1 && PeakAt(channels, length - 1) < audible) --length;
    const std::size_t fade = std::min(length, SampleCount(0.005f));
    for (Samples& channel : channels) {
        channel.resize(length);
        for (std::size_t i = 0; i < fade; ++i) {
            // `i` counts back from the end, so the last sample becomes exactly zero.
            channel[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
    }
}

std::string EncodeWav(const Channels& channels) {
    const std::size_t frames = channels.front().size();
    const std::size_t frameBytes = 2 * channels.size();
    std::string bytes = "RIFF";
    // The size leaves out the 8 bytes up to and including itself; 36 is the rest of the header
    // before the samples.
    Append(bytes, 36 + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4);
    Append(bytes, 1, 2);  // Plain PCM.
    Append(bytes, channels.size(), 2);
    Append(bytes, sampleRate, 4);
    Append(bytes, sampleRate * frameBytes, 4);
    Append(bytes, frameBytes, 2);
    Append(bytes, 16, 2);
    bytes += "data";
    Append(bytes, frames * frameBytes, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Samples& channel : channels) {
            // The cast keeps the two's complement bits of negative samples. Values must lie within
            // -1 to 1, or they would wrap around; after Limit they reach about 29204 at most.
            Append(bytes, static_cast<std::uint16_t>(std::lrint(channel[i] * 32767)), 2);
        }
    }
    return bytes;
}

}  // namespace gorath::bake::sound
