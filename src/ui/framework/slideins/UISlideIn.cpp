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
    PlayStartSound();
    co_await Play(true);
    co_await Seconds(delayUntilClose);
    co_await Play(false);
    SafeInvoke(finished);
}

Task UISlideIn::Play(bool forward) {
    tween->Play(forward);
    while (tween->enabled()) co_await NextFrame();
}

}  // namespace gorath
