/*
 * Adds a second button to the ok popup and routes its click to an action that each concrete popup
 * stores in a field of its own. `Init` installs a single click handler, which asks `ButtonAction`
 * for the action at the moment of the click, so `Show` can replace the action without touching the
 * listener.
 */
#include "screens/tutorial/TutorialActionPopups.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"
#include "foundation/SafeInvoke.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/root/UIScreen.h"
#include "ui/framework/splashes/Splash.h"

namespace gorath {

// Leaves out the label, the button and the background holder, because their field names differ
// between popups; each concrete popup binds them itself.
void TutorialActionPopup::Describe(Fields<TutorialActionPopup>& fields) {
    fields.Base<OkPopup>();
}
GORATH_REGISTER(TutorialActionPopup);

void TutorialFBLoginPopup::Describe(Fields<TutorialFBLoginPopup>& fields) {
    fields.Base<TutorialActionPopup>();
    fields.Add("loginLabel", &TutorialFBLoginPopup::actionLabel);
    fields.Add("loginObject", &TutorialFBLoginPopup::actionObject);
    fields.Add("bgHolder", &TutorialFBLoginPopup::bgHolder);
}
GORATH_REGISTER(TutorialFBLoginPopup);

void TutorialRateAppPopup::Describe(Fields<TutorialRateAppPopup>& fields) {
    DescribeRateFields(fields);
    fields.Add("bgHolder", &TutorialRateAppPopup::bgHolder);
}
GORATH_REGISTER(TutorialRateAppPopup);

void TutorialLikeFacebookPagePopup::Describe(Fields<TutorialLikeFacebookPagePopup>& fields) {
    DescribeRateFields(fields);
    fields.Add("bgHolder", &TutorialLikeFacebookPagePopup::bgHolder);
}
GORATH_REGISTER(TutorialLikeFacebookPagePopup);

// Binds no background holder, in keeping with `HasBackground` being false here, which makes `Init`
// skip the splash.
void TutorialGorathUnlockPopup::Describe(Fields<TutorialGorathUnlockPopup>& fields) {
    DescribeRateFields(fields);
}
GORATH_REGISTER(TutorialGorathUnlockPopup);

void TutorialActionPopup::Init() {
    OkPopup::Init();
    if (HasBackground() && bgHolder) UIScreen::CreateModule<Splash>(bgHolder, "LoadingBackground");
    PointerListener::Of(*actionObject)->SetClick([this] {
        // Copied before it runs, so that an action which shows this popup again may replace the
        // stored one without destroying the function being executed.
        const PopupAction action = ButtonAction();
        action([self = Ref(this)] {
            if (self) self->Hide();
        });
    });
}

void TutorialActionPopup::Show(const std::string& title, const std::string& message,
                               const std::string& actionText, const std::string& closeBtnMessage,
                               PopupAction hideAction, PopupAction action, bool /*scaleIn*/) {
    OkPopup::Show(title, message, closeBtnMessage, std::move(hideAction), false,
                  ModalState::ModalBlock);
    actionLabel->text = actionText;
    // The click handler calls the action without a test, so an empty one must not be stored.
    ButtonAction() =
        action ? std::move(action) : PopupAction([](gorath::Action<> close) { close(); });
}

}  // namespace gorath
