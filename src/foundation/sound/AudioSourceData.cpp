#include "foundation/sound/AudioSourceData.h"

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/sound/AudioClipData.h"
#include "foundation/sound/GorathAudioLibrary.h"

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
    CancelPending();
    clipData = &definition;
    if (!definition) return;

    const int choice = World::Get<ClipChoice>().Range(0, static_cast<int>(definition.clips.size()));
    audioSource->panStereo = pan;
    Play(library ? library->GetClip(definition.clips[choice].libraryIndex) : nullptr,
         definition.looping, definition.volume, definition.picth, definition.delay);
}

void AudioSourceData::Play(std::shared_ptr<AudioClip> clip, bool loop, float volume, float pitch,
                           float delay) {
    audioSource->Stop();
    audioSource->clip = std::move(clip);
    audioSource->loop = loop;
    audioSource->volume = Math::Clamp01(volume);
    audioSource->pitch = pitch;
    isDelayed = delay > 0;
    if (isDelayed) {
        StartTask(StartAfter(delay));
    } else {
        audioSource->Play();
    }
}

Task AudioSourceData::StartAfter(float delay) {
    co_await Seconds(delay);
    audioSource->Play();
    isDelayed = false;
}

void AudioSourceData::Stop(float fadeTime, float delay) {
    CancelPending();
    if (fadeTime <= 0 && delay <= 0) return audioSource->Stop();
    StartTask(FadeOut(fadeTime, delay));
}

Task AudioSourceData::FadeOut(float fadeTime, float delay) {
    co_await Seconds(delay);
    while (fadeTime > 0 && (audioSource->volume -= Time::deltaTime() / fadeTime) > 0) {
        co_await NextFrame();
    }
    audioSource->volume = 0;
    audioSource->Stop();
}

void AudioSourceData::CancelPending() {
    StopAllTasks();
    isDelayed = false;
    isPaused = false;
}

void AudioSourceData::Pause() {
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
    audioSource->volume = Math::Clamp01(clipData->volume * volumeMultiplier);
}

void AudioSourceData::UpdateMute(bool toggleMusic, bool toggleFx) {
    if (clipData) audioSource->mute = !(clipData->isMusic ? toggleMusic : toggleFx);
}

bool AudioSourceData::isPlaying() const {
    return isDelayed || audioSource->isPlaying();
}

}  // namespace gorath
