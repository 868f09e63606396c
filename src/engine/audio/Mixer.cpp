/*
 * Mixes voices into blocks of interleaved stereo floats. SetVoices matches the voices to channels
 * by id, and Mix adds up the channels and limits the sum. Gains glide across a block from their
 * last values to the new ones, so a pause or a stop fades out instead of cutting off. Both methods
 * change the channels without a lock, so the caller must keep them apart.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/math/Math.h"
#include "engine/audio/AudioClip.h"

namespace gorath {

namespace {

constexpr float ceiling = 0.98f;
constexpr float limiterRecoverySeconds = 0.25f;

/// Between two frames of a clip, in -1..1.
float SampleAt(const Voice& voice, double cursor, int side) {
    const AudioClip& clip = *voice.clip;
    const auto frame = static_cast<std::size_t>(cursor);
    // The last frame leads into the first when looping, and otherwise into itself.
    const std::size_t next = frame + 1 < clip.frameCount() ? frame + 1 : voice.loop ? 0 : frame;
    const std::int16_t* samples = clip.samples().data() + side % clip.channels;
    return Math::LerpUnclamped(samples[frame * clip.channels], samples[next * clip.channels],
                               float(cursor - double(frame))) /
           32768;
}

}  // namespace

Mixer::Gains Mixer::GainsOf(const Voice& voice) {
    if (voice.isPaused) return {};
    // Panning only lowers the far side: at 0.5, left has half the volume and right all of it.
    return {voice.volume * std::min(1 - voice.pan, 1.0f),
            voice.volume * std::min(1 + voice.pan, 1.0f)};
}

void Mixer::SetVoices(std::span<const Voice> voices) {
    // Dropped here rather than in `Mix`, so that the device's thread never frees a clip.
    std::erase_if(channels, [](const Channel& channel) {
        // A stopped channel that still has gain waits for a Mix to fade it out.
        return channel.isStopped && channel.gains.left + channel.gains.right == 0;
    });
    for (Channel& channel : channels) channel.isStopped = true;
    for (const Voice& voice : voices) {
        const auto known = std::ranges::find(
            channels, voice.id, [](const Channel& channel) { return channel.voice.id; });
        if (known == channels.end()) {
            channels.push_back({.voice = voice, .gains = GainsOf(voice)});
        } else {
            // The cursor and gains are kept, so the voice plays on and its volume glides.
            known->voice = voice;
            known->isStopped = false;
        }
    }
}

void Mixer::Mix(std::span<float> block) {
    std::ranges::fill(block, 0.0f);
    for (Channel& channel : channels) Add(channel, block);
    Limit(block);
}

void Mixer::Add(Channel& channel, std::span<float> block) const {
    const Voice& voice = channel.voice;
    const Gains to = channel.isStopped ? Gains{} : GainsOf(voice);
    const Gains from = std::exchange(channel.gains, to);
    // A muted voice runs on unheard; a paused one stands still once it has faded.
    if ((voice.isPaused || channel.isStopped) && from.left + from.right == 0) return;

    const auto end = double(voice.clip->frameCount());
    // Clip frames for each output frame: a 22050 Hz clip at pitch 1 moves by 0.5 when mixing at
    // 44100.
    const double step = double(voice.pitch) * voice.clip->frequency / frequency;
    for (std::size_t i = 0; i + 1 < block.size() && channel.cursor < end; i += 2) {
        const float t = float(i) / float(block.size());
        block[i] += SampleAt(voice, channel.cursor, 0) * Math::Lerp(from.left, to.left, t);
        block[i + 1] += SampleAt(voice, channel.cursor, 1) * Math::Lerp(from.right, to.right, t);
        channel.cursor += step;
        // The remainder is taken because a step may be longer than a very short clip.
        if (voice.loop && channel.cursor >= end) channel.cursor = std::fmod(channel.cursor, end);
    }
}

void Mixer::Limit(std::span<float> block) {
    // At 44100 Hz each frame closes 1/11025 of the gap to 1, which is about 63 percent of it in a
    // quarter second.
    const float recovery = 1 / (limiterRecoverySeconds * float(frequency));
    for (std::size_t i = 0; i + 1 < block.size(); i += 2) {
        limiterGain += (1 - limiterGain) * recovery;
        const float peak = std::max(std::abs(block[i]), std::abs(block[i + 1]));
        // Cuts at once, and for both sides alike: a peak of 1.96 gives a gain of 0.5, which lands
        // on the ceiling.
        if (peak * limiterGain > ceiling) limiterGain = ceiling / peak;
        block[i] *= limiterGain;
        block[i + 1] *= limiterGain;
    }
}

}  // namespace gorath
