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
    bool isDelayed = false;
    bool isPaused = false;

private:
    void CancelPending();
    Task StartAfter(float delay);
    Task FadeOut(float fadeTime, float delay);
};

}  // namespace gorath
