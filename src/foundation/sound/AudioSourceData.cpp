/*
 * Runs one audio source: a play sets up clip, volume and mute, then starts at once or from a task
 * after a delay, and a stop acts at once or from a task that waits and fades. The task handles and
 * the isDelayed and isPaused flags track this work between calls. Init has to come first, since it
 * adds the source that playing and stopping use.
 */
#include "foundation/sound/AudioSourceData.h"

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/sound/AudioClipData.h"
#include "foundation/sound/GorathAudioLibrary.h"
#include "foundation/sound/GorathAudioPlayer.h"
#include "foundation/storage/SaveGame.h"

namespace gorath {
namespace {

/// Sound has a generator of its own: which sounds find a source must not change a seeded match.
struct ClipChoice : RandomGenerator {};

}  // namespace

GORATH_REGISTER(AudioSourceData);

void AudioSourceData::Init() {
    audioSource = gameObject()->AddComponent<AudioSource>();
    audioSource->playOnAwake = false;
}

void AudioSourceData::Play(const AudioClipData& definition, const GorathAudioLibrary* library,
                           float pan) {
    ++plays;
    // Otherwise a fade left from the earlier sound would go on lowering the new one and then stop
    // it, and an earlier delayed start could still fire.
    CancelPending();
    // Set before StartClip, because UpdateMute reads isMusic from it to choose the switch.
    clipData = &definition;
    if (!definition) return;

    const int choice = World::Get<ClipChoice>().Range(0, static_cast<int>(definition.clips.size()));
    audioSource->panStereo = pan;
    StartClip(library ? library->GetClip(definition.clips[choice].libraryIndex) : nullptr,
              definition.looping, definition.volume, definition.picth, definition.delay);
}

void AudioSourceData::Play(std::shared_ptr<AudioClip> clip, bool loop, float volume, float pitch,
                           float delay) {
    ++plays;
    if (clip) StartClip(std::move(clip), loop, volume, pitch, delay);
}

void AudioSourceData::StartClip(std::shared_ptr<AudioClip> clip, bool loop, float volume,
                                float pitch, float delay) {
    audioSource->Stop();
    audioSource->clip = std::move(clip);
    audioSource->loop = loop;
    audioSource->volume = Math::Clamp01(volume);
    audioSource->pitch = pitch;
    // Before the start, so that a sound whose kind is switched off never sounds at all.
    ApplyDeviceSwitches();
    // While this is set isPlaying() is true, so a source that is waiting and still silent does not
    // look free.
    isDelayed = delay > 0;
    if (isDelayed) {
        playRoutine = StartTask(StartAfter(delay));
    } else {
        audioSource->Play();
    }
}

void AudioSourceData::ApplyDeviceSwitches() {
    const GameSettings& settings = SaveGame::LocalSettings();
    // With a player among the parents the switches go through it; otherwise the source applies
    // them to itself.
    if (const Ref<GorathAudioPlayer> player = GetComponentInParent<GorathAudioPlayer>()) {
        player->UpdateMute(settings.toggleMusic, settings.toggleSound);
    } else {
        UpdateMute(settings.toggleMusic, settings.toggleSound);
    }
}

Task AudioSourceData::StartAfter(float delay) {
    co_await Seconds(delay);
    audioSource->Play();
    isDelayed = false;
}

void AudioSourceData::Stop(float fadeTime, float delay) {
    CancelPending();
    // With neither a fade nor a delay no task is needed.
    if (fadeTime <= 0 && delay <= 0) return audioSource->Stop();
    stopFadeTime = fadeTime;
    stopDelay = delay;
    stopRoutine = StartTask(FadeOut());
}

Task AudioSourceData::FadeOut() {
    co_await Seconds(stopDelay);
    // The volume drops by a share of the full scale, so the fade time is measured from volume 1:
    // with 2 seconds, a source at 0.5 is silent after 1. Testing stopFadeTime first avoids a
    // division by zero when a stop has only a delay.
    while (stopFadeTime > 0 && (audioSource->volume -= Time::deltaTime() / stopFadeTime) > 0) {
        co_await NextFrame();
    }
    audioSource->volume = 0;
    audioSource->Stop();
}

// Ends the waiting tasks and resets their flags, but leaves the source itself sounding.
void AudioSourceData::CancelPending() {
    stopRoutine.Stop();
    playRoutine.Stop();
    stopRoutine = playRoutine = {};
    isDelayed = false;
    isPaused = false;
}

void AudioSourceData::Pause() {
    // Only a source that is sounding gets marked, so Resume does not touch idle ones.
    if (!audioSource->isPlaying()) return;
    audioSource->Pause();
    isPaused = true;
}

void AudioSourceData::Resume() {
    if (!audioSource->clip || !isPaused) return;
    audioSource->UnPause();
    isPaused = false;
}

void AudioSourceData::SetVolumeMultiplier(float volumeMultiplier) {
    // Starts from the definition's volume, not the current one, so repeated calls do not add up:
    // 0.8 with a multiplier of 0.5 gives 0.4 each time.
    audioSource->volume = Math::Clamp01(clipData->volume * volumeMultiplier);
}

void AudioSourceData::UpdateMute(bool toggleMusic, bool toggleFx) {
    // A switch that is on means audible, hence the negation. Without a definition the kind is
    // unknown and mute stays as it is.
    if (clipData) audioSource->mute = !(clipData->isMusic ? toggleMusic : toggleFx);
}

bool AudioSourceData::isPlaying() const {
    return isDelayed || audioSource->isPlaying();
}

}  // namespace gorath
