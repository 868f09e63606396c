#include <utility>

#include "screens/popups/GameInProgressPopup.h"
#include "screens/popups/ProfilePopup.h"
#include "screens/popups/RenamePopup.h"
#include "screens/popups/SettingsPopup.h"
#include "screens/popups/WelcomePopup.h"
#include "screens/upgrades/UpgradesClaimPopup.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

void OtherPopUpManager::CreateNamePopup(const std::string& name, Vector2 characterLimits,
                                        Action<Action<>, std::string> yesAction,
                                        PopupAction hideAction) {
    // The answer is passed on as it is: the caller raises its own blocker while the new name goes
    // to the service, and closes the popup once it is taken.
    Get<RenamePopup>()->Show(name, characterLimits, std::move(yesAction),
                             ActionWrapper(std::move(hideAction)));
}

void OtherPopUpManager::CreateSettingsPopup(PopupAction hideAction) {
    Get<SettingsPopup>()->Show(ActionWrapper(std::move(hideAction)));
}

void OtherPopUpManager::CreateProfilePopup(Action<> claimAction, PopupAction hideAction) {
    Get<ProfilePopup>()->Show(std::move(claimAction), ActionWrapper(std::move(hideAction)));
}

void OtherPopUpManager::CreateUpgradesClaimPopup(const std::string& title,
                                                 const std::string& message,
                                                 const std::string& okText, PopupAction okAction) {
    // Passed on as it is: the caller's action decides when the notice closes, and raises no
    // blocker of its own.
    Get<UpgradesClaimPopup>()->Show(title, message, okText, std::move(okAction));
}

void OtherPopUpManager::CreateWelcomePopup(PopupAction hideAction) {
    Get<WelcomePopup>()->Show(ActionWrapper(std::move(hideAction)), false,
                              Popup::ModalState::ModalBlock);
}

void OtherPopUpManager::CreateGameInProgress(DateTime endTime, PopupAction hideAction) {
    QueueAction([=, this] {
        const Ref<GameInProgressPopup> popup = Get<GameInProgressPopup>();
        popup->Show(endTime, GetNextFromQueueAction(hideAction), false,
                    Popup::ModalState::ModalBlock);
        unanswered = popup;
    });
}

}  // namespace gorath
