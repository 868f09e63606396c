#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "engine/scene/Asset.h"

namespace gorath {

/// A sound's samples. They never change, so the mixer's thread may read them.
class AudioClip : public Asset {
public:
    /// Mono, or stereo with left and right in turns.
    AudioClip(std::vector<std::int16_t> samples, int channels, int frequency);

    static std::shared_ptr<AudioClip> LoadAsset(const std::string& path);
    /// From a 16-bit PCM WAV file; throws `std::invalid_argument` for anything else.
    static std::shared_ptr<AudioClip> Parse(ByteView file);

    std::size_t frameCount() const { return samples.size() / channels; }
    /// In seconds.
    float length() const { return float(frameCount()) / float(frequency); }

    const std::vector<std::int16_t> samples;
    const int channels;
    const int frequency;
};

}  // namespace gorath
