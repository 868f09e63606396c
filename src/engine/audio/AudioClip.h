#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "engine/scene/Asset.h"

namespace gorath {

/// A sound's samples. Once there they never change, so the mixer's thread may read them.
class AudioClip : public Asset {
public:
    /// Mono, or stereo with left and right in turns.
    AudioClip(std::vector<std::int16_t> samples, int channels, int frequency);

    /// Keeps only the format: most sounds of a game are not played in any one run.
    static std::shared_ptr<AudioClip> LoadAsset(const std::string& path);
    /// From a 16-bit PCM WAV file; throws `std::invalid_argument` for anything else.
    static std::shared_ptr<AudioClip> Parse(ByteView file);

    /// The first call, which belongs on the main thread, reads them from the file.
    const std::vector<std::int16_t>& samples() const;
    std::size_t frameCount() const { return sampleCount / channels; }
    /// In seconds.
    float length() const { return float(frameCount()) / float(frequency); }

    const int channels;
    const int frequency;

private:
    std::size_t sampleCount;
    mutable std::vector<std::int16_t> loaded;
    /// Empty once the samples are loaded.
    mutable std::string unreadFile;
};

}  // namespace gorath
