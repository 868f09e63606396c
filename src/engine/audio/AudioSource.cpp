/*
 * Works out by the clock what each source is playing and reports it as voices. Play copies clip,
 * loop and pitch into a voice, whereas Voices reads volume, pan and mute afresh on every call. No
 * position comes back from the sound device: secondsPlayed derives it from the real time since the
 * last start or resume.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace gorath {

namespace {

constexpr float lowestPitch = 0.01f;
constexpr float highestPitch = 8;

struct Sources {
    std::vector<Ref<AudioSource>> enabled;
    // Grows with every start, so a clip played again has a new id and the mixer gives it a new
    // channel.
    std::uint64_t starts = 0;
};

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Base<Component>();
    fields.Add("clip", &AudioSource::clip);
    fields.Add("loop", &AudioSource::loop);
    fields.Add("volume", &AudioSource::volume);
    fields.Add("pitch", &AudioSource::pitch);
    fields.Add("panStereo", &AudioSource::panStereo);
    fields.Add("mute", &AudioSource::mute);
    fields.Add("playOnAwake", &AudioSource::playOnAwake);
    fields.Operation("Play", &AudioSource::Play);
    fields.Operation("Stop", &AudioSource::Stop);
}
GORATH_REGISTER(AudioSource);

std::vector<Voice> AudioSource::Voices() {
    std::vector<Voice> voices;
    for (const AudioSource* source : World::Get<Sources>().enabled) {
        // One that has run out stays listed: the device, a little behind, may still be on its end.
        if (!source || !source->voice.clip) continue;
        Voice& voice = voices.emplace_back(source->voice);
        voice.volume = source->mute ? 0 : Math::Clamp01(source->volume);
        voice.pan = Math::Clamp(source->panStereo, -1, 1);
    }
    return voices;
}

void AudioSource::OnEnable() {
    World::Get<Sources>().enabled.emplace_back(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    std::erase(World::Get<Sources>().enabled, this);
    Stop();
}

void AudioSource::Play() {
    // Comes before the check, so a Play that cannot start still ends the earlier sound.
    Stop();
    if (!clip || clip->frameCount() == 0 || !isActiveAndEnabled()) return;
    // The pitch ends up within 0.01 to 8: -1 and NaN both give 0.01, and 20 gives 8.
    voice = {.id = ++World::Get<Sources>().starts,
             .clip = clip,
             .loop = loop,
             .pitch = pitch > lowestPitch ? std::min(pitch, highestPitch) : lowestPitch};
    resumedAt = Time::realtimeSinceStartup();
}

void AudioSource::Stop() {
    voice = {};
    playedBeforeResume = 0;
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Must come before the flag, because secondsPlayed returns the stored value once paused.
    playedBeforeResume = secondsPlayed();
    voice.isPaused = true;
}

void AudioSource::UnPause() {
    if (!voice.isPaused) return;
    voice.isPaused = false;
    resumedAt = Time::realtimeSinceStartup();
}

double AudioSource::secondsPlayed() const {
    if (voice.isPaused) return playedBeforeResume;
    // Started at 10 with pitch 2 and paused at 13, it stores 6; resumed at 20, it stands at 6 + 1
    // * 2 = 8 by 21.
    return playedBeforeResume + (Time::realtimeSinceStartup() - resumedAt) * voice.pitch;
}

bool AudioSource::isPlaying() const {
    return voice.clip && !voice.isPaused && (voice.loop || secondsPlayed() < voice.clip->length());
}

float AudioSource::time() const {
    if (!isPlaying() && !voice.isPaused) return 0;
    // Loops are still counted in secondsPlayed: 10 seconds of a looping 4 second clip give 2.
    return float(std::fmod(secondsPlayed(), voice.clip->length()));
}

}  // namespace gorath
