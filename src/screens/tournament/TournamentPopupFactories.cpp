/*
 * Opens the three tournament popups by fetching each from the manager and showing it, with the
 * caller's hide action moved into a wrapper and the same modal blocking state.
 */
#include <utility>

#include "screens/tournament/TournamentNotices.h"
#include "screens/tournament/TournamentPopup.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

void OtherPopUpManager::CreateTournamentPopup(PopupAction hideAction) {
    // TournamentPopup's own Show(Action<>) hides the base overloads from a plain call, so the base
    // has to be named to reach the one with a hide action and modal state. Naming it also turns
    // off virtual dispatch for this call.
    Get<TournamentPopup>()->PopupWithCloseButton::Show(ActionWrapper(std::move(hideAction)), false,
                                                       Popup::ModalState::ModalBlock);
}

void OtherPopUpManager::CreateTournamentStartPopup(const std::string& title,
                                                   const std::string& message,
                                                   const std::string& closeBtnMessage,
                                                   PopupAction hideAction) {
    Get<TournamentStartPopup>()->Show(title, message, closeBtnMessage,
                                      ActionWrapper(std::move(hideAction)), false,
                                      Popup::ModalState::ModalBlock);
}

void OtherPopUpManager::CreateTournamentEndPopup(
    const std::string& title, const std::string& message, const std::string& closeBtnMessage,
    const std::shared_ptr<TournamentRewardItem>& rewardItem, PopupAction hideAction) {
    Get<TournamentEndPopup>()->Show(title, message, closeBtnMessage, rewardItem,
                                    ActionWrapper(std::move(hideAction)), false,
                                    Popup::ModalState::ModalBlock);
}

}  // namespace gorath
