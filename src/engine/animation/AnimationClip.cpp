/*
 * Prepares a loaded clip for playing, then tells where in the clip a playing time falls and
 * whether a step of playing meets an event. Loading sorts the events and settles the length that
 * both answers rely on. Steps are given in unwrapped time, so the second pass of a looping clip of
 * length 2 runs from 2 to 4.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "base/reflect/Fields.h"
#include "engine/animation/ClipTrack.h"

namespace gorath {
namespace {

/// Whether `moment`, or a whole number of periods from it, is met on leaving `from` for `to`.
bool Recurs(float moment, float period, float from, float to) {
    // Counted in periods from `moment`, a step meets it if a whole number lies in between. The end
    // being left counts and the end being reached does not, so steps in a row meet it once. For
    // moment 0.5 and period 2, going from 2.4 to 2.6 gives 0.95 and 1.05, with 1 between them.
    const float first = (from - moment) / period;
    const float last = (to - moment) / period;
    return from < to ? std::ceil(first) < last : std::floor(first) > last;
}

}  // namespace

void ClipEvent::Describe(Fields<ClipEvent>& fields) {
    fields.Add("time", &ClipEvent::time);
    fields.Add("call", &ClipEvent::call);
    fields.Add("argument", &ClipEvent::argument);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("name", &AnimationClip::name);
    fields.Add("length", &AnimationClip::length);
    fields.Add("wrap", &AnimationClip::wrap);
    fields.Add("tracks", &AnimationClip::tracks);
    fields.Add("events", &AnimationClip::events);
}

AnimationClip::AnimationClip() = default;
AnimationClip::~AnimationClip() = default;

void AnimationClip::OnLoaded() {
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    // A positive length stands as given, even if keys or events lie beyond it.
    if (length > 0) return;
    length = events.empty() ? 0 : events.back().time;
    for (const ClipTrack& track : tracks) {
        if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
    }
}

float AnimationClip::Wrapped(float time, WrapMode mode) const {
    if (mode == WrapMode::Loop) return Math::Repeat(time, length);
    return mode == WrapMode::PingPong ? Math::PingPong(time, length) : Math::Clamp(time, 0, length);
}

bool AnimationClip::Passes(const ClipEvent& event, float from, float to, WrapMode mode) const {
    if (mode == WrapMode::Loop) return Recurs(event.time, length, from, to);
    // A period goes there and back, so with length 2 an event at 0.5 is met at 0.5 and again at
    // 3.5.
    if (mode == WrapMode::PingPong)
        return Recurs(event.time, 2 * length, from, to) ||
               Recurs(-event.time, 2 * length, from, to);

    // A step leaves its own end to the next step, unless it has reached the end of the clip.
    if (from < to)
        return from <= event.time && (from < length || from == 0) &&
               (event.time < to || to >= length);
    // The mirror image for playing backwards: the step that reaches 0 takes the events there, and
    // later steps, starting at 0 or below, take none.
    return from > to && from >= event.time && from > 0 && (event.time > to || to <= 0);
}

}  // namespace gorath
