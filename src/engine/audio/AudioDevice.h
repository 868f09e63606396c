#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/Mixer.h"

namespace gorath {

/// The speakers, fed by a mixer on a thread of their own. Where there are none, it does nothing.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Says, once a frame, what should be sounding.
    void Play(std::span<const Voice> voices);

private:
    bool Open();

    Mixer mixer;
    bool isInitialised = false;
    std::uint32_t device = 0;
};

}  // namespace gorath
