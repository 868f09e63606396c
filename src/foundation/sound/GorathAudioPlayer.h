#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TemplatePin.h"

namespace gorath {

class AudioClip;
class AudioSource;
class AudioSourceData;
class GorathAudioLibrary;
struct AudioClipData;

/// One play of a definition on a source of the pool. Stopping it ends that play alone, and does
/// nothing once the source has ended it or moved on to another sound.
struct PlayedSound {
    void Stop() const;

    Ref<AudioSourceData> source;
    int play = 0;
};

/// The pool of sources through which every sound plays. It grows on demand; when 40 are busy,
/// further effects are dropped, but music always finds room.
class GorathAudioPlayer : public Component {
public:
    void Init(GorathAudioLibrary* clips);

    /// Empty when the definition has no clip, is music already playing or finds no source.
    PlayedSound Play(const AudioClipData& audioClipData, float pan);
    /// Plays a bare clip. Null when no source is to be had.
    Ref<AudioSource> Play(std::shared_ptr<AudioClip> clip, bool loop, float volume, float pitch,
                          float delay);

    // These reach every source that last played that very record.
    void Stop(const AudioClipData& clipData, float fadeTime, float delay);
    void SetVolumeMultiplier(const AudioClipData& clipData, float volumeMultiplier);

    /// Holds until the next sound starts, which applies the device's switches again.
    void UpdateMute(bool toggleMusic, bool toggleFx);
    void PauseAll(bool ignoreMusic);
    void ResumeAll();

    std::vector<Ref<AudioSourceData>> audioSourceList;
    // Nothing reads these: the switches that count are the device settings'.
    bool isSoundEffectsMuted = false;
    bool isMusicMuted = false;
    int numAudioSources = 0;
    int maxNumAudioSources = 0;
    /// Busy sources, as of the last frame.
    int currentlyPlayingSources = 0;
    /// Mostly a template, which this keeps loaded.
    TemplatePin<GorathAudioLibrary> library;

private:
    void Awake() override;
    void Update() override;

    Ref<AudioSourceData> AddSource();
    Ref<AudioSourceData> FindSource(bool isMusic);
    bool IsPlaying(const AudioClipData& clipData) const;
};

}  // namespace gorath
