#pragma once

#include <functional>

#include "base/Action.h"
#include "engine/scene/Component.h"

namespace gorath {

class AnimationClip;
class ClipPlayer;
class WidgetTween;

/// Ends a wait early; given true, it first runs the callback if that is still to come. It is empty
/// when the wait never started, so call it through `SafeInvoke`. Dropping it stops nothing.
using StopFunction = Action<bool>;

using Condition = std::function<bool()>;

}  // namespace gorath

/// Waits that run as tasks on a host component and end in a callback. Every callback is optional.
namespace gorath::ExtensionMethods {

// Timed waits. `everyFrameAction` sees the progress rise from 0 to exactly 1, and the callback
// comes a frame later. Without a duration, or on an inactive host, the callback runs inside the
// call.

StopFunction Delay(Component* host, float duration, Action<> callback,
                   Action<float> everyFrameAction = {}, bool realTime = false);

/// Steps at the end of each frame, in scaled time.
StopFunction DelayLateUpdate(Component* host, float duration, Action<> callback,
                             Action<float> everyFrameAction = {});

/// Drives the tween through its duration by sampling it, and leaves it at its end.
StopFunction Delay(Component* host, WidgetTween* tween, bool forward, Action<> callback = {},
                   Action<float> everyFrameAction = {}, bool realTime = false);

// Open-ended waits. On an inactive host they log an error and drop the callback.

/// Plays the clip and waits for it to stop; `everyFrameAction` sees its normalised time. For a clip
/// that the player does not hold, the callback runs at once. `realTime` changes nothing: the clip
/// runs on the player's own clock, and the wait only watches it.
StopFunction Delay(Component* host, ClipPlayer* animation, const AnimationClip* clip,
                   Action<> callback = {}, Action<float> everyFrameAction = {},
                   bool realTime = false);

/// Tests at once, and then once a frame.
StopFunction DelayUntilCondition(Component* host, Condition condition, Action<> callback,
                                 Action<> everyFrameAction = {});
StopFunction DelayUntilConditionLateUdpate(Component* host, Condition condition, Action<> callback,
                                           Action<> everyFrameAction = {});

// The tasks behind them, for those who start or await one themselves.

Task DelayCouroutine(float duration, Action<> callback, Action<float> everyFrameAction = {},
                     bool realTime = false);
Task DelayCouroutineLateUpdate(float duration, Action<> callback,
                               Action<float> everyFrameAction = {}, bool realTime = false);
Task DelayUntilConditionCouroutine(Condition condition, Action<> callback,
                                   Action<> everyFrameAction = {});
Task DelayUntilConditionCouroutineLateUpdate(Condition condition, Action<> callback,
                                             Action<> everyFrameAction = {});

}  // namespace gorath::ExtensionMethods
