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

private:
    void QueueForward(int startIndex) { Queue(startIndex, true); }
    void QueueBackward(int startIndex) { Queue(startIndex, false); }
    void Queue(int startIndex, bool forward);
    void Tween(Ref<WidgetTween> tween, bool forward, Action<> callback);
    void FitToArea(WidgetRect* area);

    ActionQueue queue;
    /// Every step still running: a parallel play has several, and a new play must stop them all,
    /// not just the last one started, or the others would keep driving their tweens under it.
    std::vector<StopFunction> runningSteps;
};

}  // namespace gorath
