/*
 * Opens the stock dialogs: each method fetches a popup by class through `Get` and hands its `Show`
 * the texts and button actions. The error popup goes through `QueueAction`, whereas the others are
 * shown within the call itself. Some actions are wrapped on the way, by `ActionWrapper` or
 * `GetNextFromQueueAction`; the update and notifications popups receive theirs as given.
 */
#include "foundation/text/Strings.h"
#include "ui/framework/popups/ErrorPopup.h"
#include "ui/framework/popups/NotificationsPopup.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/popups/QuitPopup.h"

namespace gorath {

void OtherPopUpManager::CreateErrorPopUp(const std::string& title, const std::string& message,
                                         const std::string& hideText, PopupAction hideAction,
                                         const std::string& errorCode) {
    // The strings and the action are captured by value, because this may run after the call has
    // returned and the caller's references are gone. The manager itself is held by a bare pointer
    // and has to outlive the queued action.
    QueueAction([=, this] {
        // Fetched when the action runs rather than when it is queued, so an error still waiting
        // does not overwrite the texts of the one on screen.
        const Ref<ErrorPopup> popup = Get<ErrorPopup>();
        popup->Show(title, message, hideText, GetNextFromQueueAction(hideAction), errorCode);
        unanswered = popup;
        ActivateBlocker(false);
    });
}

void OtherPopUpManager::CreateOkPopUp(const std::string& title, const std::string& message,
                                      const std::string& hideText, PopupAction hideAction) {
    Get<OkPopup>()->Show(title, message, hideText, ActionWrapper(hideAction));
}

void OtherPopUpManager::CreateConfirmationPopUp(const std::string& title,
                                                const std::string& message, const std::string& yes,
                                                const std::string& no, PopupAction yesAction,
                                                PopupAction noAction) {
    // Labels and actions go in the same order, yes before no. Swapping one pair alone would put an
    // action under the wrong label.
    Get<ConfirmationPopup>()->Show(title, message, yes, no, ActionWrapper(yesAction),
                                   ActionWrapper(noAction));
}

Ref<QuitPopup> OtherPopUpManager::CreateQuitPopUp(PopupAction hideAction) {
    // It opens outside the popup queue, so closing it releases nothing queued behind it.
    const Ref<QuitPopup> popup = Get<QuitPopup>();
    // The caller supplies just the declining answer; `QuitPopup::Show` brings the texts and the
    // action that requests the quit.
    popup->Show(ActionWrapper(hideAction));
    return popup;
}

void OtherPopUpManager::CreateConfirmSkipTutorialPopUp(PopupAction yesAction,
                                                       PopupAction noAction) {
    // The name sets this popup apart from the plain confirmation popup, though class and `Show`
    // are the same. The button labels share their keys with the notifications popup, so a change
    // to those texts shows in both dialogs.
    Get<ConfirmationPopup>("ConfirmSkipTutorialPopup")
        ->Show(Strings::Get("TUTORIAL_SKIP"), Strings::Get("TUTORIAL_SKIP_DESCRIPTION"),
               Strings::Get("NOTIFICATION_POPUP_YES_BUTTON"),
               Strings::Get("NOTIFICATION_POPUP_NO_BUTTON"), ActionWrapper(yesAction),
               ActionWrapper(noAction));
}

void OtherPopUpManager::CreateUpdateTheAppPopUp(PopupAction hideAction) {
    Get<OkPopup>()->Show(Strings::Get("SERVER_UPDATE_APP"),
                         Strings::Get("SERVER_UPDATE_APP_MESSAGE"),
                         Strings::Get("SERVER_UPDATE_APP_BUTTON"), hideAction);
}

void OtherPopUpManager::CreateNotificationsPopup(PopupAction yesAction, PopupAction noAction) {
    // Each button carries its own answer: with the labels the other way round, "Not now" would
    // switch notifications on and "Yes, please" would leave them off.
    Get<NotificationsPopup>()->Show(
        Strings::Get("NOTIFICATION_POPUP_TITLE"), Strings::Get("NOTIFICATION_POPUP_MESSAGE"),
        Strings::Get("NOTIFICATION_POPUP_YES_BUTTON"), Strings::Get("NOTIFICATION_POPUP_NO_BUTTON"),
        yesAction, noAction);
}

}  // namespace gorath
