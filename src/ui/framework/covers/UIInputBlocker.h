#pragma once

#include "foundation/flow/Delay.h"
#include "ui/framework/root/UIModule.h"

namespace gorath {

class SpinnerModule;
class Widget;

/// Swallows every tap while the game waits for something.
class UIInputBlocker : public UIModule {
public:
    static void Describe(Fields<UIInputBlocker>& fields);

    void Init() override;
    using UIModule::Show;
    void Show(bool displaySpinner, bool displayBackground, Action<> click);
    /// Fades out first, and blocks until then.
    void Hide() override;

private:
    void FadeTo(float alpha, float seconds, Action<> then);

    Ref<Widget> background;
    Ref<GameObject> spinnerHolder;
    Ref<SpinnerModule> spinner;
    Action<> clickAction;
    StopFunction CoroutineStopper;
};

}  // namespace gorath
