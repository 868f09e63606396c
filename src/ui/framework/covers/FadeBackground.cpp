#include "ui/framework/covers/FadeBackground.h"

#include <memory>
#include <utility>

#include "base/reflect/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTween.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/Delay.h"

namespace gorath {

namespace {

/// An action of whose copies only the first to be called does anything.
Action<> Once(Action<> action) {
    return [pending = std::make_shared<Action<>>(std::move(action))] {
        SafeInvoke(std::exchange(*pending, nullptr));
    };
}

}  // namespace

void FadeBackground::Describe(Fields<FadeBackground>& fields) {
    fields.Base<UIModule>();
    fields.Add("background", &FadeBackground::background);
    fields.Add("container", &FadeBackground::container);
    fields.Add("messageLabel", &FadeBackground::messageLabel);
    fields.Add("tweenMessage", &FadeBackground::tweenMessage);
}
GORATH_REGISTER(FadeBackground);

void FadeBackground::FadeInAnimation(float fadeduration, Color color, const std::string& message,
                                     Action<Action<>> onFullyFaded, Action<> fadoutFinished) {
    background->color = color == Color{0, 0, 0, 0} ? Color::black : color;
    tweenMessage->Sample(1);
    messageLabel->text = message;
    Show({});

    const Action<> uncover = Once([self = Ref(this), fadeduration, fadoutFinished] {
        if (!self || self->isGoing) return SafeInvoke(fadoutFinished);
        self->FadeOut(fadeduration, fadoutFinished);
    });
    NextAction = uncover;
    ExtensionMethods::DelayLateUpdate(
        this, fadeduration,
        [onFullyFaded, uncover] { onFullyFaded ? onFullyFaded(uncover) : uncover(); },
        [this](float progress) { container->SetAlpha(progress); });
}

void FadeBackground::FadeOut(float seconds, Action<> finished) {
    NextAction = std::move(finished);
    const auto end = [this] {
        Hide();
        RunNextAction();
    };
    ExtensionMethods::DelayLateUpdate(
        this, seconds, end, [this](float progress) { container->SetAlpha(1 - progress); });
}

void FadeBackground::OnDestroy() {
    isGoing = true;
    // While the application quits, what the chain would go on to do (a scene, the menus) is being
    // torn down as well, so it is left unfinished.
    if (!World::current().isQuitting()) RunNextAction();
}

void FadeBackground::RunNextAction() {
    // Taken first: it may start the next fade, which stores its own.
    SafeInvoke(std::exchange(NextAction, nullptr));
}

}  // namespace gorath
