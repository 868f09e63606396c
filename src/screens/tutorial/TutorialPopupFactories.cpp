// The popup manager's factories of the tutorial's invitations.

#include <utility>

#include "screens/tutorial/TutorialActionPopups.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

void OtherPopUpManager::CreateTutorialFBLoginPopup(
    const std::string& title, const std::string& message, const std::string& loginText,
    const std::string& closeText, PopupAction hideAction, PopupAction loginAction) {
    Get<TutorialFBLoginPopup>()->Show(title, message, loginText, closeText,
                                      ActionWrapper(std::move(hideAction)),
                                      ActionWrapper(std::move(loginAction)));
}

void OtherPopUpManager::CreateRateAppPopup(const std::string& title, const std::string& message,
                                           const std::string& rateText,
                                           const std::string& closeText, PopupAction hideAction,
                                           PopupAction rateAppAction) {
    Get<TutorialRateAppPopup>()->Show(title, message, rateText, closeText,
                                      ActionWrapper(std::move(hideAction)),
                                      ActionWrapper(std::move(rateAppAction)));
}

void OtherPopUpManager::CreateTutorialLikeFacebookPagePopup(
    const std::string& title, const std::string& message, const std::string& likeText,
    const std::string& closeText, PopupAction hideAction, PopupAction likeAction) {
    Get<TutorialLikeFacebookPagePopup>()->Show(title, message, likeText, closeText,
                                               ActionWrapper(std::move(hideAction)),
                                               ActionWrapper(std::move(likeAction)));
}

void OtherPopUpManager::CreateTutorialGorathUnlockPopup(
    const std::string& title, const std::string& message, const std::string& buttonText,
    const std::string& closeText, PopupAction hideAction, PopupAction openScreenAction) {
    Get<TutorialGorathUnlockPopup>()->Show(title, message, buttonText, closeText,
                                           ActionWrapper(std::move(hideAction)),
                                           ActionWrapper(std::move(openScreenAction)));
}

}  // namespace gorath
