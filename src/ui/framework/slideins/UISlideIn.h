#pragma once

#include "ui/framework/root/GlobalUIModule.h"

namespace gorath {

class WidgetTween;

/// A banner that slides into view, stays a moment and leaves, without blocking anything.
class UISlideIn : public GlobalUIModule {
public:
    static constexpr float tweenDuration = 0.2f;
    static constexpr float delayUntilClose = 3;

    static void Describe(Fields<UISlideIn>& fields);

    void StartSlide(Action<> finished);

protected:
    virtual void PlayStartSound();

private:
    Task Slide(Action<> finished);
    /// Waits for the tween's play to end.
    Task PlayEnd();

    Ref<WidgetTween> tween;
};

}  // namespace gorath
