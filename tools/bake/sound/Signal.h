#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

/// The small parts that every stage of the synthesiser is made of.
namespace gorath::bake::sound {

inline constexpr int sampleRate = 44100;
inline constexpr float pi = std::numbers::pi_v<float>;

using Samples = std::vector<float>;

/// One channel or two, of equal length.
using Channels = std::vector<Samples>;

inline std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
}

inline float FromSemitones(float semitones) {
    return std::exp2(semitones / 12);
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// White noise that is the same on every machine, so that a recipe always bakes to the same file.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed * 2654435761u | 1) {}

    /// From -1 to 1.
    float Next() { return static_cast<float>(static_cast<std::int32_t>(NextBits())) * 0x1p-31f; }

    std::uint32_t NextBits() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }

private:
    std::uint32_t state;
};

/// A two-pole state-variable filter, which stays stable however fast its frequency is swept.
class Filter {
public:
    void Tune(float frequency, float resonance) {
        const float g = std::tan(pi * std::fmin(frequency / sampleRate, 0.47f));
        damping = 1 / resonance;
        a1 = 1 / (1 + g * (g + damping));
        a2 = g * a1;
        a3 = g * a2;
    }

    float LowPass(float input) { return Step(input).low; }
    float BandPass(float input) { return Step(input).band * damping; }

    float HighPass(float input) {
        const auto [low, band] = Step(input);
        return input - damping * band - low;
    }

private:
    struct Outputs {
        float low, band;
    };

    Outputs Step(float input) {
        // The offset keeps a dying signal out of the denormal range, where arithmetic crawls.
        const float difference = input - lowState + 1e-12f;
        const float band = a1 * bandState + a2 * difference;
        const float low = lowState + a2 * bandState + a3 * difference;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {low, band};
    }

    float damping = 1, a1 = 0, a2 = 0, a3 = 0;
    float bandState = 0, lowState = 0;
};

}  // namespace gorath::bake::sound
