#include "ui/framework/slideins/UISlideIn.h"

#include "base/reflect/Fields.h"
#include "engine/widgets/WidgetTween.h"
#include "foundation/SafeInvoke.h"
#include "foundation/sound/GorathAudioManager.h"

namespace gorath {

void UISlideIn::Describe(Fields<UISlideIn>& fields) {
    fields.Base<GlobalUIModule>();
    fields.Add("tween", &UISlideIn::tween);
}
GORATH_REGISTER(UISlideIn);

void UISlideIn::StartSlide(Action<> finished) {
    Show([this, finished] {
        // A task cannot run on an object under a switched-off anchor; ending the turn at once keeps
        // the queue from waiting for ever behind it.
        if (!gameObject()->activeInHierarchy()) return SafeInvoke(finished);
        StartTask(Slide(finished));
    });
}

void UISlideIn::PlayStartSound() {
    GorathAudioManager::GetMainMenuAudio().uiSlideIn.Play();
}

Task UISlideIn::Slide(Action<> finished) {
    tween->ResetToBeginning();
    tween->duration = tweenDuration;
    tween->Play(true);
    PlayStartSound();
    co_await PlayEnd();
    co_await Seconds(delayUntilClose);
    tween->Play(false);
    co_await PlayEnd();
    tween->ResetToBeginning();
    SafeInvoke(finished);
}

Task UISlideIn::PlayEnd() {
    while (tween->enabled()) co_await NextFrame();
}

}  // namespace gorath
