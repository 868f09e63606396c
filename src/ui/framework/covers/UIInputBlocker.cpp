/*
 * Lays a fading background over the menus, with an optional spinner. Show and Hide both fade
 * through FadeTo, which keeps one running fade in CoroutineStopper. Init must come before either,
 * since it creates the spinner that both use.
 */
#include "ui/framework/covers/UIInputBlocker.h"

#include <utility>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/Widget.h"
#include "foundation/SafeInvoke.h"
#include "ui/framework/covers/SpinnerModule.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

namespace {

/// Too faint to see, but enough to be hit.
constexpr float clearAlpha = 0.01f;
constexpr float dimSeconds = 0.2f;
constexpr float clearSeconds = 0.1f;

}  // namespace

void UIInputBlocker::Describe(Fields<UIInputBlocker>& fields) {
    fields.Base<UIModule>();
    fields.Add("background", &UIInputBlocker::background);
    fields.Add("spinnerHolder", &UIInputBlocker::spinnerHolder);
}
GORATH_REGISTER(UIInputBlocker);

void UIInputBlocker::Init() {
    // Reads clickAction at the time of the click, so this one handler serves whatever action the
    // latest Show stored.
    PointerListener::Of(*gameObject())->SetClick([this] { SafeInvoke(clickAction); });
    spinner = UIScreen::CreateModule<SpinnerModule>(spinnerHolder);
    background->SetAlpha(clearAlpha);
}

void UIInputBlocker::Show(bool displaySpinner, bool displayBackground, Action<> click) {
    UIModule::Show({});
    if (displaySpinner) {
        spinner->Show({});
    } else {
        spinner->Hide();
    }
    FadeTo(displayBackground ? 1 : clearAlpha, dimSeconds, {});
    clickAction = std::move(click);
}

void UIInputBlocker::Hide() {
    spinner->Hide();
    FadeTo(clearAlpha, clearSeconds, [this] { UIModule::Hide(); });
}

void UIInputBlocker::FadeTo(float alpha, float seconds, Action<> then) {
    // Stops the fade before this one, so that two never set the alpha in turn.
    SafeInvoke(CoroutineStopper, false);
    // Starts from the present alpha, so a fade that begins while the background is at 0.5
    // continues from there without a jump.
    const auto step = [this, from = background->alpha(), alpha](float progress) {
        background->SetAlpha(Math::Lerp(from, alpha, progress));
    };
    const auto finish = [step, then] {
        // Lands on the exact target before the follow-up runs, wherever the last step stopped.
        step(1);
        SafeInvoke(then);
    };
    CoroutineStopper = ExtensionMethods::Delay(this, seconds, finish, step);
}

}  // namespace gorath
