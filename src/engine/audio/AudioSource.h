#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace gorath {

/// Plays one clip at a time. Its state follows the host's real time, whatever the time scale and
/// whether or not there is a device, so the game behaves the same with and without sound.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// For the host: all that has been started and not stopped.
    static std::vector<Voice> Voices();

    /// From the start, with `clip`, `loop` and `pitch` as they are now. Nothing without a clip, or
    /// while disabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    /// False while paused.
    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const;

    /// These three may change while it plays.
    float volume = 1;
    /// From -1, left, to 1.
    float panStereo = 0;
    bool mute = false;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    /// The speed of playing; 2 is an octave up.
    float pitch = 1;
    bool playOnAwake = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    double secondsPlayed() const;

    /// Without a clip while stopped.
    Voice voice;
    double playedBeforeResume = 0;
    double resumedAt = 0;
};

}  // namespace gorath
