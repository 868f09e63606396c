#pragma once

#include <string>

#include "base/math/Color.h"
#include "ui/framework/root/UIModule.h"

namespace gorath {

class Label;
class Widget;
class WidgetTween;

/// Covers the screen with a colour while what lies behind it changes.
class FadeBackground : public UIModule {
public:
    static void Describe(Fields<FadeBackground>& fields);

    /// Covers, hands `onFullyFaded` the operation that uncovers, and ends with `fadoutFinished`,
    /// which runs exactly once even if the fade is destroyed on the way. A clear colour means
    /// black.
    void FadeInAnimation(float fadeduration, Color color, const std::string& message,
                         Action<Action<>> onFullyFaded, Action<> fadoutFinished);

private:
    void OnDestroy() override;
    void FadeOut(float seconds, Action<> finished);
    void RunNextAction();

    Ref<Widget> background;
    Ref<Widget> container;
    Ref<Label> messageLabel;
    Ref<WidgetTween> tweenMessage;
    /// What continues the running fade.
    Action<> NextAction;
    bool isGoing = false;
};

}  // namespace gorath
