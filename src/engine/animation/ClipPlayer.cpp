/*
 * Keeps a named state for each clip and turns the states, step by step, into a weighted pose.
 * Play, CrossFade and the queue all end in FadeIn, which fades the other shown states out and the
 * chosen one in. Advance then moves times and weights, starts the next queued clip once nothing
 * plays, and leaves the posing to ShowStates. Lookups go through states(), which builds the states
 * on first use; code that only touches existing ones reads clipStates directly.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/animation/ClipTrack.h"

namespace gorath {

ClipState::ClipState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : name(std::move(name)), clip(std::move(clip)), wrapMode(this->clip->wrap) {}

// Only a Once clip ends, and only in the direction it moves: with speed -1 it ends at 0, and with
// speed 0 it never does.
bool ClipState::IsPastEnd() const {
    return wrapMode == WrapMode::Once &&
           ((speed > 0 && time >= length()) || (speed < 0 && time <= 0));
}

void ClipState::Start() {
    // A backward clip resting at 0 counts as past its end, so a 2 second clip with speed -1 starts
    // from 2.
    if (!enabled && IsPastEnd()) time = speed > 0 ? 0 : length();
    enabled = true;
    heldTime.reset();
}

void ClipState::Stop() {
    enabled = false;
    heldTime.reset();
    time = weight = fadeSecondsLeft = 0;
}

void ClipState::FadeTo(float target, float seconds) {
    targetWeight = target;
    fadeSecondsLeft = std::max(seconds, 0.0f);
    if (seconds > 0) return;
    weight = target;
    if (target == 0) Stop();
}

void ClipState::AdvanceFade(float seconds) {
    if (fadeSecondsLeft == 0) return;
    // Taking the step's share of the time left keeps the fade even: from 0 to 1 over 0.3 seconds
    // in steps of 0.1, the shares are 1/3, 1/2 and 1, giving 0.33, 0.67 and 1. With no time left,
    // FadeTo sets the exact target and stops a state that faded to 0.
    weight = Math::Lerp(weight, targetWeight, seconds / fadeSecondsLeft);
    FadeTo(targetWeight, fadeSecondsLeft - seconds);
}

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Base<AnimationPlayer>();
    fields.Add("clips", &ClipPlayer::clips);
    fields.Add("clip", &ClipPlayer::defaultClip);
    fields.Add("playAutomatically", &ClipPlayer::playAutomatically);
}
GORATH_REGISTER(ClipPlayer);

std::deque<ClipState>& ClipPlayer::states() {
    // Made on demand, since a model is asked about its clips before it has ever been active.
    if (!std::exchange(hasStates, true)) {
        // The flag is already set here, because AddClip comes back to this method through
        // FindState.
        for (const auto& clip : clips) AddClip(clip);
    }
    return clipStates;
}

ClipState* ClipPlayer::FindState(std::string_view name) {
    const auto found = std::ranges::find(states(), name, &ClipState::name);
    return found == clipStates.end() ? nullptr : &*found;
}

ClipState& ClipPlayer::State(std::string_view name) {
    if (ClipState* state = FindState(name)) return *state;
    throw std::out_of_range(Format("{0} has no clip \"{1}\"", gameObject()->path(), name));
}

ClipState* ClipPlayer::defaultState() {
    if (!defaultClip.empty()) return FindState(defaultClip);
    return states().empty() ? nullptr : &clipStates.front();
}

ClipState* ClipPlayer::FindOrWarn(std::string_view name) {
    ClipState* state = name.empty() ? defaultState() : FindState(name);
    if (!state) Log::Warning(Format("{0} has no clip \"{1}\"", gameObject()->path(), name));
    return state;
}

void ClipPlayer::AddClip(const std::shared_ptr<const AnimationClip>& clip, std::string_view name) {
    if (!clip) return;
    if (name.empty()) name = clip->name;
    if (!FindState(name)) clipStates.emplace_back(std::string(name), clip);
}

bool ClipPlayer::Play(std::string_view name) {
    CrossFade(name, 0);
    return name.empty() ? defaultState() : FindState(name);
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    if (ClipState* state = FindOrWarn(name)) {
        // Cleared only once the name is found, so an unknown one leaves the queue as it was.
        queue.clear();
        FadeIn(*state, seconds);
    }
}

void ClipPlayer::CrossFadeQueued(std::string_view name, float seconds, QueueMode mode) {
    ClipState* state = FindOrWarn(name);
    if (!state) return;
    if (mode == QueueMode::CompleteOthers && isPlaying()) return queue.push_back({state, seconds});
    state->time = 0;
    CrossFade(name, seconds);
}

void ClipPlayer::FadeIn(ClipState& chosen, float seconds) {
    for (ClipState& state : clipStates) {
        // A clip held at its end is no longer enabled but still shows, so it is faded out too.
        if (&state != &chosen && (state.enabled || state.heldTime)) state.FadeTo(0, seconds);
    }
    chosen.Start();
    chosen.FadeTo(1, seconds);
}

void ClipPlayer::Stop(std::string_view name) {
    for (ClipState& state : clipStates) {
        if (name.empty() || state.name == name) state.Stop();
    }
    std::erase_if(queue,
                  [&](const Queued& next) { return name.empty() || next.state->name == name; });
}

bool ClipPlayer::isPlaying() const {
    return std::ranges::any_of(clipStates, &ClipState::enabled);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(
        clipStates, [&](const ClipState& state) { return state.enabled && state.name == name; });
}

void ClipPlayer::Sample() {
    ShowStates();
    if (!isDestroyed()) PoseTransforms();
}

void ClipPlayer::OnEnable() {
    AnimationPlayer::OnEnable();
    // Asking for the default state first keeps a player without one from logging a warning.
    if (playAutomatically && !isPlaying() && defaultState()) Play();
}

void ClipPlayer::Advance(float seconds) {
    bool hasMoved = false;
    for (ClipState& state : clipStates) {
        // Noted before the step, so that the frame in which the last clip ends is still shown.
        hasMoved |= state.enabled || state.fadeSecondsLeft > 0;
        if (state.enabled) AdvanceTime(state, seconds);
        state.AdvanceFade(seconds);
    }
    if (!queue.empty() && !isPlaying()) {
        // Copied, since the erase removes the original. FadeIn is used because CrossFade would
        // drop the clips still waiting.
        const Queued next = queue.front();
        queue.erase(queue.begin());
        next.state->time = 0;
        FadeIn(*next.state, next.fadeSeconds);
    }
    if (hasMoved) ShowStates();
}

void ClipPlayer::AdvanceTime(ClipState& state, float seconds) {
    const float from = std::exchange(state.time, state.time + seconds * state.speed);
    PassEvents(*state.clip, from, state.time, state.wrapMode);
    if (!state.IsPastEnd()) return;
    state.enabled = false;
    // This is where the step landed, so it may lie past the end. The weight stays as it is, to
    // fade from.
    state.heldTime = std::exchange(state.time, 0.0f);
}

void ClipPlayer::ShowStates() {
    BeginPose();
    for (const ClipState& state : clipStates) {
        if (!state.enabled && !state.heldTime) continue;
        // A fade from nothing has no weight yet, and must still show its clip.
        const float weight = std::max(state.weight, 1e-6f);
        AddToPose(state.clip.get(), state.enabled ? state.time : *state.heldTime, state.wrapMode,
                  weight);
    }
    CommitPose();
}

}  // namespace gorath
