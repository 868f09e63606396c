#pragma once

#include <string>
#include <vector>

#include "base/json/Json.h"
#include "base/reflect/Enum.h"
#include "engine/scene/Asset.h"

namespace gorath {

struct ClipTrack;
template <class T>
class Fields;

/// What a clip does at its end. `Once` stops there, while `ClampForever` goes on showing it.
GORATH_NAMED_ENUM(WrapMode, Once, Loop, PingPong, ClampForever);

constexpr bool Repeats(WrapMode wrap) {
    return wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
}

/// An operation that a clip calls on its object as it passes a time.
struct ClipEvent {
    static void Describe(Fields<ClipEvent>& fields);

    float time = 0;
    std::string call;
    Json argument;
};

/// Tracks and events over a length of time. The format is in docs/animation.md.
class AnimationClip : public Asset {
public:
    static void Describe(Fields<AnimationClip>& fields);

    AnimationClip();
    ~AnimationClip() override;

    /// The place within the clip after playing for `time`.
    float Wrapped(float time, WrapMode mode) const;
    /// Whether playing from one time to another, in either direction, passes the event.
    bool Passes(const ClipEvent& event, float from, float to, WrapMode mode) const;

    float length = 0;
    WrapMode wrap = WrapMode::Once;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

private:
    void OnLoaded() override;
};

}  // namespace gorath
