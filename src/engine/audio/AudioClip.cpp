/*
 * Reads 16-bit PCM WAV files into clips. ReadWave finds the format and the data as views into the
 * file's bytes, and SamplesOf copies the data out. LoadAsset keeps just the format, the sample
 * count and the file name; the first call of samples() reads the file again and fills the clip.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "base/Log.h"
#include "engine/scene/ContentFiles.h"

namespace gorath {

namespace {

constexpr std::size_t fileHeaderSize = 12;
constexpr std::size_t chunkHeaderSize = 8;

// Copied byte for byte from the chunk, so the order and widths of the fields must stay as they
// are: 16 bytes without padding.
struct WaveFormat {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t frequency;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

template <class T>
T ReadAt(ByteView bytes, std::size_t offset) {
    if (bytes.size() < offset + sizeof(T)) throw std::invalid_argument("The sound is cut short");
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

ByteView FindChunk(ByteView file, std::string_view name) {
    // Ends by finding the chunk, or by ReadAt throwing when the file runs out.
    for (std::size_t at = fileHeaderSize;;) {
        const std::size_t size = ReadAt<std::uint32_t>(file, at + 4);
        const ByteView rest = file.subspan(at + chunkHeaderSize);
        if (AsText(file.subspan(at, 4)) == name) return rest.first(std::min(size, rest.size()));
        // Chunks are padded to an even size: one at 12 with 5 bytes of data is followed by one at
        // 12 + 8 + 5 + 1 = 26.
        at += chunkHeaderSize + size + size % 2;
    }
}

struct Wave {
    WaveFormat format;
    // Points into the file's bytes, which must outlive it.
    ByteView data;
};

Wave ReadWave(ByteView file) {
    if (!AsText(file).starts_with("RIFF")) throw std::invalid_argument("Not a WAV file");
    const auto format = ReadAt<WaveFormat>(FindChunk(file, "fmt "), 0);
    if (format.encoding != 1 || format.bitsPerSample != 16) {
        throw std::invalid_argument("Only 16-bit PCM sound is read");
    }
    return {format, FindChunk(file, "data")};
}

std::vector<std::int16_t> SamplesOf(const Wave& wave) {
    std::vector<std::int16_t> samples(wave.data.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), wave.data.data(), samples.size() * 2);
    return samples;
}

}  // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int frequency)
    : channels(channels),
      frequency(frequency),
      sampleCount(samples.size()),
      loaded(std::move(samples)) {
    if ((channels != 1 && channels != 2) || frequency <= 0) {
        throw std::invalid_argument("A sound is mono or stereo, and has a sample rate");
    }
}

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& path) {
    const std::string name = path + ".wav";
    const auto file = ContentFiles::Read(name);
    if (!file) return nullptr;
    const auto [format, data] = ReadWave(AsBytes(*file));
    auto clip =
        std::make_shared<AudioClip>(std::vector<std::int16_t>(), format.channels, format.frequency);
    // Rounded down as in SamplesOf, so that it matches what is read later.
    clip->sampleCount = data.size() / 2;
    clip->unreadFile = name;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Parse(ByteView file) {
    const Wave wave = ReadWave(file);
    return std::make_shared<AudioClip>(SamplesOf(wave), wave.format.channels,
                                       wave.format.frequency);
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    if (unreadFile.empty()) return loaded;
    // Emptied before reading, so a failed read is logged once and not tried again. The clip then
    // keeps its length as silence, since the resize below fills it with zeros.
    const std::string name = std::exchange(unreadFile, {});
    try {
        // A missing file becomes empty text, which ReadWave rejects, so it is logged too.
        const std::string file = ContentFiles::Read(name).value_or("");
        loaded = SamplesOf(ReadWave(AsBytes(file)));
    } catch (const std::invalid_argument& error) {
        Log::Error(name + ": " + error.what());
    }
    loaded.resize(sampleCount);  // The file may have changed meanwhile.
    return loaded;
}

}  // namespace gorath
