#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace gorath {

class AudioClip;
class AudioSource;
class GorathAudioLibrary;
struct AudioClipData;

/// One source of the player's pool. It plays one definition at a time, with its delay and its
/// fade-out, both in scaled time.
class AudioSourceData : public Component {
public:
    void Init();

    void Play(const AudioClipData& definition, const GorathAudioLibrary* library, float pan);
    void Play(std::shared_ptr<AudioClip> clip, bool loop, float volume, float pitch, float delay);
    /// Also cancels a start that is still pending.
    void Stop(float fadeTime, float delay);
    void Pause();
    void Resume();

    void SetVolumeMultiplier(float volumeMultiplier);
    void UpdateMute(bool toggleMusic, bool toggleFx);

    /// Sounding, or waiting to start. A paused source is free to be taken over.
    bool isPlaying() const;

    Ref<AudioSource> audioSource;
    /// The definition played last, kept after the sound has ended.
    Ref<const AudioClipData> clipData;
    /// Counts the plays begun here, so that one play can be told from the next.
    int plays = 0;
    bool isDelayed = false;
    bool isPaused = false;
    /// Of the stop in progress, in seconds.
    float stopFadeTime = 0;
    float stopDelay = 0;
    TaskHandle stopRoutine;
    TaskHandle playRoutine;

private:
    void CancelPending();
    /// Sets the clip up, applies the device's switches and starts it, at once or after `delay`.
    void StartClip(std::shared_ptr<AudioClip> clip, bool loop, float volume, float pitch,
                   float delay);
    void ApplyDeviceSwitches();
    Task StartAfter(float delay);
    Task FadeOut();
};

}  // namespace gorath
