/*
 * Runs the celebration in three stages: Init fades the scenery in, OnCameraMoveDone starts the
 * reveal of the tablets, and a tap starts the closing fade and the push of the main menu. The
 * stages share fadeLayer, whose alpha goes from 1 to 0, then from 0 to 0.8, then from 0.8 to 1, so
 * each fade picks up where the previous one ended. Changing one of these values means changing its
 * neighbour.
 */
#include "screens/unlock/UITournamentUnlockScreenController.h"

#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/sound/GorathAudioManager.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/unlock/UITournamentTablet.h"
#include "ui/framework/UIController.h"

namespace gorath {

namespace {

const MainMenuAudio& Sounds() {
    return GorathAudioManager::GetMainMenuAudio();
}

}  // namespace

void UITournamentUnlockScreenController::Describe(
    Fields<UITournamentUnlockScreenController>& fields) {
    using F = UITournamentUnlockScreenController;
    fields.Base<UIScreen>();
    fields.Add("tablets", &F::tablets);
    fields.Add("tabletsParent", &F::tabletsParent);
    fields.Add("fadeLayer", &F::fadeLayer);
    fields.Add("lblAnim", &F::lblAnim);
    fields.Add("continueLabel", &F::continueLabel);
    fields.Add("delayBetweenTablets", &F::delayBetweenTablets);
    fields.Add("blockLayer", &F::blockLayer);
    fields.Add("titlePanel", &F::titlePanel);
    fields.Add("offWhite", &F::offWhite);
    fields.Add("continueButton", &F::continueButton);
    // Operations are registered under a string, so renaming one here also means changing the
    // templates that call it; the compiler will not point them out.
    fields.Operation("OnCameraMoveDone", &F::OnCameraMoveDone);
    fields.Operation("ToggleFade", &F::ToggleFade);
    fields.Operation("FadeIn", &F::FadeIn);
}
GORATH_REGISTER(UITournamentUnlockScreenController);

void UITournamentUnlockScreenController::Init() {
    // The stage is built in interface units already, so it needs none of the scaling that a stage
    // in world units would.
    UIScreen::Init();
    if (continueButton) {
        PointerListener::Of(*continueButton)->SetClick([this] {
            ContinueClicked(continueButton.get());
        });
    }
    // Fade changes only the layer's alpha, so the object has to be active first for the opening
    // fade to be seen.
    ToggleFade(true);
    continueLabel->color = offWhite.WithAlpha(0);
    Fade(1, 0, 1);
    Sounds().tournamentUnlockFlyBy.Play();
}

void UITournamentUnlockScreenController::OnCameraMoveDone() {
    StartTask(ShowTablets());
}

// With three tablets and the default delay of 1.5 s, they start at 2.3, 3.8 and 5.3 s, light up
// again at 7.8 s, and taps get through from 8.3 s.
Task UITournamentUnlockScreenController::ShowTablets() {
    fadeLayer->SetAlpha(0);
    Fade(0, 0.8f, 1);
    co_await Seconds(0.5f);

    lblAnim->SetEnabled(true);
    lblAnim->SetTrigger("play");
    Sounds().tournamentUnlockSting.Play();
    co_await Seconds(1.8f);

    // Indexed, since a tablet's reveal runs on while the next begins.
    for (std::size_t i = 0; i < tablets.size(); ++i) {
        // An empty entry is skipped but still takes its delay. Of three tablets, only index 2 is
        // shown as the last.
        if (tablets[i]) tablets[i]->Show(i + 1 == tablets.size());
        co_await Seconds(delayBetweenTablets);
    }
    // Lets the dimming finish before the tablets are relit. The last tablet to dim is done 3.2 s
    // after its start, and with the default delay it is relit at 1.5 + 1.5 + 1 = 4 s. A much
    // shorter delay would make the two overlap.
    co_await Seconds(1);

    for (const Ref<UITournamentTablet>& tablet : tablets) {
        if (tablet) tablet->RevealAgain();
    }
    co_await Seconds(0.5f);

    blockLayer->SetActive(false);
    continueLabel->depth = 100;
    Tween::On(continueLabel, 0.5f).Alpha(1);
    co_await Seconds(0.5f);
}

void UITournamentUnlockScreenController::ContinueClicked(GameObject* btn) {
    if (btn) {
        if (const Ref<TouchArea> area = btn->GetComponent<TouchArea>()) {
            // Counts once.
            if (!area->enabled()) return;
            // A second tap would start another wait and push the main menu twice.
            area->SetEnabled(false);
        }
    }
    // The title drops back while the fade layer is brought forward, so that the closing fade can
    // cover it too.
    titlePanel->depth = -1;
    const Ref<Transform> fade = fadeLayer->transform();
    fade->SetLocalPosition(fade->localPosition() + Vector3{0, 0, -600});
    fadeLayer->depth = 10;
    // Takes 2 s against the 2.1 s of CONTINUE_DELAY, so the fade is complete just before the main
    // menu is pushed.
    Fade(0.8f, 1, 2);
    StartTask(WaitAndContinue(CONTINUE_DELAY));
}

Task UITournamentUnlockScreenController::WaitAndContinue(float delay) {
    co_await Seconds(delay);
    UIController& ui = *UIController::instance();
    ui.Preload();
    ui.screenManager->PushScreen<FrontScreen>();
}

void UITournamentUnlockScreenController::Fade(float from, float to, float duration) {
    // The tween is given only its end value, so the start has to be set on the layer beforehand.
    fadeLayer->SetAlpha(from);
    Tween::On(fadeLayer, duration).Alpha(to).Eased(Ease::ExpoOut);
}

// Switches the object and leaves its alpha alone, so the layer comes back as opaque as it last
// was.
void UITournamentUnlockScreenController::ToggleFade(bool toggle) {
    fadeLayer->gameObject()->SetActive(toggle);
}

void UITournamentUnlockScreenController::FadeIn() {
    ToggleFade(true);
}

}  // namespace gorath
