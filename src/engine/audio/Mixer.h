#pragma once

#include <span>
#include <vector>

#include "engine/audio/Voice.h"

namespace gorath {

/// Adds any number of voices up to stereo samples. Every change of loudness is spread over a block,
/// so nothing clicks, and a limiter keeps a crowd of sounds from clipping.
class Mixer {
public:
    explicit Mixer(int frequency) : frequency(frequency) {}

    /// Says what should be sounding. Known voices carry on, and those left out fade away.
    void SetVoices(std::span<const Voice> voices);
    /// Overwrites `block` with the next samples, left and right in turns.
    void Mix(std::span<float> block);

private:
    struct Gains {
        float left = 0;
        float right = 0;
    };

    struct Channel {
        Voice voice;
        /// In frames of the clip.
        double cursor = 0;
        Gains gains;
        bool isStopped = false;
    };

    static Gains GainsOf(const Voice& voice);
    void Add(Channel& channel, std::span<float> block) const;
    void Limit(std::span<float> block);

    int frequency;
    std::vector<Channel> channels;
    float limiterGain = 1;
};

}  // namespace gorath
