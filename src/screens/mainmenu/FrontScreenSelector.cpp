// The main menu's way to the hero selection and back, each way behind a fade to black.
#include "engine/scene/Object.h"
#include "foundation/SafeInvoke.h"
#include "screens/heroes/UIGorathSelectorController.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/mainmenu/MenuServices.h"
#include "screens/mainmenu/RegularFrontScreenUI.h"
#include "service/model/LocalPlayer.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

using namespace menu;

// Slides both halves of the menu out first, then does the swap inside the fade's callback, while
// the screen is black. The callbacks run later, so each one tests self before it touches the
// screen, and where the screen is gone fadeOut still goes through SafeInvoke.
void FrontScreen::OpenGorathSelection() {
    Sounds().uiButtonSub.Play();
    // A hint's highlight over another button would stay over the hero selection.
    CloseHint();
    GameManager::TutorialManager().MarkTutorialElementAsSeen("GorathSelectUnlocked");
    _regular->gorathButtonNotification->SetActive(false);
    SetTweenContainers(false, tweenDurations);
    _regular->SetTweenContainers(false, tweenDurations, {});
    const Ref<FrontScreen> self = this;
    Popups().FadeUI(0.5f, [self](Action<> fadeOut) {
        if (!self) return SafeInvoke(fadeOut);
        // A hint may have come up while the screen faded.
        self->CloseHint();
        self->_regular->Hide();
        self->_selector =
            UIScreen::CreateModule<UIGorathSelectorController>(self->gameObject().get());
        // The selector can be closed before its Show answers, so _selector is tested again here as
        // well as self.
        self->_selector->Show([self, fadeOut] {
            if (!self || !self->_selector) return SafeInvoke(fadeOut);
            self->_selector->LoadSkins(
                [self, fadeOut] {
                    // The containers come back in only once the skins have loaded, just ahead of
                    // the fade lifting.
                    if (self) self->SetTweenContainers(true, self->tweenDurations);
                    SafeInvoke(fadeOut);
                },
                [self] {
                    if (self) self->CloseGorathSelection();
                },
                [self](bool playAnim) {
                    if (!self) return;
                    if (playAnim) self->SetTweenContainers(false, self->tweenDurations);
                    self->StartCelebrationSequence(Profile().Model->Rewards);
                });
        });
    });
}

void FrontScreen::CloseGorathSelection() {
    const Ref<FrontScreen> self = this;
    Popups().FadeUI(0.5f, [self](Action<> fadeOut) {
        if (!self) return SafeInvoke(fadeOut);
        // _selector doubles as the sign that the hero selection is open: ShowAvailableItemsPopups
        // gives no hint while it is set. It is therefore cleared along with the module.
        if (self->_selector) {
            self->_selector->Hide();
            Destroy(self->_selector->gameObject().get());
            self->_selector = nullptr;
        }
        self->_regular->UIModule::Show({});
        // The rest waits for the hero to be rebuilt with the chosen skin, so the menu does not
        // slide in around the old one.
        self->_regular->CreateGorath(*Profile().Model->SelectedGorath, [self, fadeOut] {
            if (!self) return SafeInvoke(fadeOut);
            self->_regular->CheckIfCanPlay();
            self->_regular->SetTweenContainers(true, self->tweenDurations, {});
            self->SetTweenContainers(true, self->tweenDurations);
            SafeInvoke(fadeOut);
            self->StartCelebrationSequence(Profile().Model->Rewards);
        });
    });
}

}  // namespace gorath
