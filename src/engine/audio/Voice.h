#pragma once

#include <cstdint>
#include <memory>

namespace gorath {

class AudioClip;

/// One playing of a clip, as the mixer is told of it.
struct Voice {
    /// New for every start.
    std::uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool isPaused = false;
    float volume = 1;
    float pitch = 1;
    /// From -1, left, to 1.
    float pan = 0;
};

}  // namespace gorath
