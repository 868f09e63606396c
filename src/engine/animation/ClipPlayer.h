#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationPlayer.h"

namespace gorath {

/// Where one clip of a `ClipPlayer` stands. Its fields may be set at any time.
class ClipState {
public:
    ClipState(std::string name, std::shared_ptr<const AnimationClip> clip);

    float length() const { return clip->length; }
    /// 0 at the start and 1 at the end; it goes on counting through loops.
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void SetNormalizedTime(float value) { time = value * length(); }

    const std::string name;
    const std::shared_ptr<const AnimationClip> clip;
    /// Seconds into the clip. Stopping, and reaching the end of a `Once` clip, set it back to 0.
    float time = 0;
    float speed = 1;
    float weight = 0;
    WrapMode wrapMode;
    /// Whether it is playing.
    bool enabled = false;

private:
    friend class ClipPlayer;

    bool IsPastEnd() const;
    void Start();
    void Stop();
    void FadeTo(float target, float seconds);
    void AdvanceFade(float seconds);

    float targetWeight = 0;
    float fadeSecondsLeft = 0;
    /// Where a `Once` clip ended. It is shown there until another takes over, to fade from.
    std::optional<float> heldTime;
};

enum class QueueMode { CompleteOthers, PlayNow };

/// Plays clips by name. Starting one keeps the time and speed that its state has, so both can be
/// set just before. A name that it does not have is logged as a warning and changes nothing.
class ClipPlayer : public AnimationPlayer {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    static constexpr float defaultFadeSeconds = 0.3f;

    /// Null when there is no such clip. States stay where they are for the player's life.
    ClipState* FindState(std::string_view name);
    /// Throws `std::out_of_range` when there is no such clip.
    ClipState& State(std::string_view name);
    std::deque<ClipState>& states();
    /// The state of the default clip; null when there are no clips.
    ClipState* defaultState();
    /// Adds a state under `name`, or under the clip's own name. A name in use is left as it is.
    void AddClip(const std::shared_ptr<const AnimationClip>& clip, std::string_view name = {});

    /// Stops the others and plays this one, or the default clip. False when there is none.
    bool Play(std::string_view name = {});
    void CrossFade(std::string_view name, float seconds = defaultFadeSeconds);
    /// Starts the clip from its beginning once no other plays. Playing or stopping drops the queue.
    void PlayQueued(std::string_view name, QueueMode mode = QueueMode::CompleteOthers) {
        CrossFadeQueued(name, 0, mode);
    }
    void CrossFadeQueued(std::string_view name, float seconds = defaultFadeSeconds,
                         QueueMode mode = QueueMode::CompleteOthers);
    /// Stops and rewinds one clip, or all. The objects stay as they are.
    void Stop(std::string_view name = {});

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// Poses the objects for the states as they stand, now and culled or not.
    void Sample();

    bool playAutomatically = true;

private:
    struct Queued {
        ClipState* state;
        float fadeSeconds;
    };

    void OnEnable() override;
    void OnDeactivated() override { Stop(); }
    void Advance(float seconds) override;

    ClipState* FindOrWarn(std::string_view name);
    void FadeIn(ClipState& chosen, float seconds);
    void AdvanceTime(ClipState& state, float seconds);
    void ShowStates();

    std::vector<std::shared_ptr<AnimationClip>> clips;
    std::string defaultClip;

    std::deque<ClipState> clipStates;
    bool hasStates = false;
    std::vector<Queued> queue;
};

}  // namespace gorath
