#pragma once

#include <vector>

#include "foundation/flow/ActionQueue.h"
#include "foundation/flow/Delay.h"
#include "ui/framework/root/UIModule.h"

namespace gorath {

class WidgetRect;
class WidgetTween;

/// A full-screen decoration made of tweens that code drives, one after another or all together.
///
/// A play covers the tweens from `startIndex` on. It cancels the play before it, whose callback
/// never comes, and each tween carries on from where it stands.
class UiSplash : public UIModule {
public:
    static void Describe(Fields<UiSplash>& fields);

    /// Puts every tween at its end.
    void Init() override;
    void SetFactor(float factor);

    void PlaySequentiallyForward(int startIndex = 0, Action<> callback = {});
    void PlaySequentiallyBackward(int startIndex = 0, Action<> callback = {});
    void PlayParallelForward(int startIndex = 0, Action<> callback = {});
    void PlayParallelBackward(int startIndex = 0, Action<> callback = {});

    std::vector<Ref<WidgetTween>> tweenEffects;
    /// Objects one unit across, which are scaled to the splash's area.
    std::vector<Ref<Transform>> scallableTransforms;

    /// Cancel the play in progress, stopping its steps where they stand, and queue a step for
    /// each tween from `startIndex` on: forward from the first, backward from the last.
    void QueueForward(int startIndex) { Queue(startIndex, true); }
    void QueueBackward(int startIndex) { Queue(startIndex, false); }
    /// Moves `tween` on to its end, or back to nearly its start, in the share of its duration that
    /// is left, and then calls `callback`.
    void Tween(Ref<WidgetTween> tween, bool forward, Action<> callback);

private:
    void Queue(int startIndex, bool forward);
    void FitToArea(WidgetRect* area);

    ActionQueue queue;
    /// The stop functions of every step still running, rather than of the last one alone: a
    /// parallel play has several, and a new play must stop them all, or the others would keep
    /// driving their tweens under it.
    std::vector<StopFunction> CoroutineRunner;
};

}  // namespace gorath
