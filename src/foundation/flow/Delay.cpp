/*
 * Builds its waits from two loops, RunTimed for a duration and RunUntil for a condition, stepped
 * either by frame or at the end of each frame. The functions that take a host put the callback in
 * a PendingCallback shared by the task and the returned stop function; whichever takes it first
 * runs it, and the other finds it empty. The tween and clip overloads wrap the caller's callbacks
 * in their own sampling and then hand over to these waits.
 */
#include "foundation/flow/Delay.h"

#include <memory>
#include <string>
#include <utility>

#include "base/Log.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Time.h"
#include "engine/widgets/WidgetTween.h"
#include "foundation/SafeInvoke.h"

namespace gorath::ExtensionMethods {
namespace {

/// A callback that a wait and its stop function share, and that runs at most once.
class PendingCallback {
public:
    explicit PendingCallback(Action<> callback)
        : callback(std::make_shared<Action<>>(std::move(callback))) {}

    void operator()() const { SafeInvoke(Take()); }
    // Empties the shared slot before the callback runs, so a callback that calls its own stop
    // function cannot run itself again.
    Action<> Take() const { return std::exchange(*callback, nullptr); }

private:
    std::shared_ptr<Action<>> callback;
};

/// What becomes of the callback when a wait is stopped without running it.
enum class WhenCancelled { Drop, Keep };

// The task already carries a copy of `pending`, and the copy captured here points to the same
// slot.
StopFunction Start(Component* host, Task task, PendingCallback pending, WhenCancelled rule) {
    return [running = host->StartTask(std::move(task)), pending, rule](bool runCallback) {
        // The callback may overwrite this very function, so nothing of it is touched afterwards.
        running.Stop();
        if (runCallback) return pending();
        // After a stop with false, a later stop with true runs nothing under Drop. Under Keep the
        // slot stays filled, so that later call still runs the callback.
        if (rule == WhenCancelled::Drop) pending.Take();
    };
}

// A null host counts as inactive, so callers need no separate test.
bool IsActive(Ref<Component> host) {
    return host && host->gameObject()->activeInHierarchy();
}

StopFunction FinishAtOnce(const Action<>& callback) {
    SafeInvoke(callback);
    return {};
}

StopFunction Refuse(const std::string& operation) {
    gorath::Log::Error(operation + " Cannot Start Coroutine on an inactive Object");
    return {};
}

Task RunTimed(TaskWait step, float duration, Action<> callback, Action<float> everyFrameAction,
              bool realTime) {
    // Also keeps the division below from meeting a zero duration.
    if (duration > 0) {
        for (float factor = 0; factor < 1;) {
            if (everyFrameAction) everyFrameAction(factor);
            // With a duration of 1 and frames of 0.4 seconds, the action sees 0, 0.4 and 0.8. The
            // factor then reaches 1.2, which ends the loop and is never reported.
            factor += (realTime ? Time::unscaledDeltaTime() : Time::deltaTime()) / duration;
            co_await step;
        }
    }
    // Reports exactly 1 however far the last frame overshot. Without a duration this is the only
    // progress reported, and the callback follows with no wait between.
    SafeInvoke(everyFrameAction, 1.0f);
    if (duration > 0) co_await step;
    SafeInvoke(callback);
}

Task RunUntil(TaskWait step, Condition condition, Action<> callback, Action<> everyFrameAction) {
    while (true) {
        // Read before the action, so the action still runs in the pass that ends the wait, and a
        // change it makes to the condition counts only from the next pass. The condition itself
        // must not be empty, unlike the two actions.
        const bool holds = condition();
        if (everyFrameAction) everyFrameAction();
        if (holds) break;
        co_await step;
    }
    SafeInvoke(callback);
}

}  // namespace

StopFunction Delay(Component* host, float duration, Action<> callback,
                   Action<float> everyFrameAction, bool realTime) {
    // Only the callback runs here; `everyFrameAction` is not called on an inactive host.
    if (!IsActive(host)) return FinishAtOnce(callback);
    const PendingCallback pending(std::move(callback));
    return Start(host, DelayCouroutine(duration, pending, std::move(everyFrameAction), realTime),
                 pending, WhenCancelled::Drop);
}

StopFunction DelayLateUpdate(Component* host, float duration, Action<> callback,
                             Action<float> everyFrameAction) {
    if (!IsActive(host)) return FinishAtOnce(callback);
    const PendingCallback pending(std::move(callback));
    return Start(host, DelayCouroutineLateUpdate(duration, pending, std::move(everyFrameAction)),
                 pending, WhenCancelled::Keep);
}

StopFunction Delay(Component* host, WidgetTween* tween, bool forward, Action<> callback,
                   Action<float> everyFrameAction, bool realTime) {
    // Backwards, a progress of 0.25 samples the tween at 0.75, and the caller's action is given
    // 0.75 too. The reference is tested at each sample because the tween may go away during the
    // wait.
    const auto sample = [tween = Ref(tween), forward](float progress) {
        const float factor = forward ? progress : 1 - progress;
        if (tween) tween->Sample(factor);
        return factor;
    };
    const auto finish = [sample, callback] {
        // Needed for an early stop or an inactive host, where the callback runs without the timed
        // loop having brought the tween to its end.
        sample(1);
        SafeInvoke(callback);
    };
    const auto step = [sample, everyFrameAction](float progress) {
        SafeInvoke(everyFrameAction, sample(progress));
    };
    // The duration is read once, so the tween must exist at the call, and changing its duration
    // later does not alter this wait.
    return Delay(host, Ref(tween)->duration, finish, step, realTime);
}

StopFunction Delay(Component* host, ClipPlayer* animation, const AnimationClip* clip,
                   Action<> callback, Action<float> everyFrameAction, bool /*realTime*/) {
    const Ref<ClipPlayer> player = animation;
    ClipState* state = clip ? player->FindState(clip->name) : nullptr;
    if (!state) return FinishAtOnce(callback);
    player->Play(state->name);
    // A clip with negative speed starts at its end and runs from 1 to 0. Speed zero starts at 1,
    // and `finish` leaves it at 1 as well.
    state->SetNormalizedTime(state->speed > 0 ? 0 : 1);

    // The state lives as long as its player.
    const auto hasStopped = [=] { return !player || !player->IsPlaying(state->name); };
    const auto finish = [=] {
        // Puts the clip at the end it was heading for, which matters when the wait is cut short
        // halfway. The state is a plain pointer, so it is used only while the player still exists.
        if (player) state->SetNormalizedTime(state->speed >= 0 ? 1 : 0);
        SafeInvoke(callback);
    };
    const auto step = [=] {
        if (player) SafeInvoke(everyFrameAction, state->normalizedTime());
    };
    return DelayUntilConditionLateUdpate(host, hasStopped, finish, step);
}

StopFunction DelayUntilCondition(Component* host, Condition condition, Action<> callback,
                                 Action<> everyFrameAction) {
    if (!IsActive(host)) return Refuse("DelayUntilCondition");
    const PendingCallback pending(std::move(callback));
    return Start(host, DelayUntilConditionCouroutine(condition, pending, everyFrameAction), pending,
                 WhenCancelled::Keep);
}

StopFunction DelayUntilConditionLateUdpate(Component* host, Condition condition, Action<> callback,
                                           Action<> everyFrameAction) {
    if (!IsActive(host)) return Refuse("DelayUntilConditionLateUdpate");
    const PendingCallback pending(std::move(callback));
    return Start(host,
                 DelayUntilConditionCouroutineLateUpdate(condition, pending, everyFrameAction),
                 pending, WhenCancelled::Keep);
}

// Started directly, this task has no shared slot of its own, so stopping its handle before the end
// leaves the callback uncalled.
Task DelayCouroutine(float duration, Action<> callback, Action<float> everyFrameAction,
                     bool realTime) {
    return RunTimed(NextFrame(), duration, callback, everyFrameAction, realTime);
}

// DelayLateUpdate leaves `realTime` at its default of false; only a direct caller can choose
// unscaled time here.
Task DelayCouroutineLateUpdate(float duration, Action<> callback, Action<float> everyFrameAction,
                               bool realTime) {
    return RunTimed(EndOfFrame(), duration, callback, everyFrameAction, realTime);
}

Task DelayUntilConditionCouroutine(Condition condition, Action<> callback,
                                   Action<> everyFrameAction) {
    return RunUntil(NextFrame(), condition, callback, everyFrameAction);
}

Task DelayUntilConditionCouroutineLateUpdate(Condition condition, Action<> callback,
                                             Action<> everyFrameAction) {
    return RunUntil(EndOfFrame(), condition, callback, everyFrameAction);
}

}  // namespace gorath::ExtensionMethods
