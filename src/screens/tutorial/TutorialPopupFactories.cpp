// The popup manager's factories of the tutorial's unlocks, invitations and highlight.

#include <utility>

#include "screens/tutorial/TutorialActionPopups.h"
#include "screens/tutorial/TutorialAncientUnitUnlockPopup.h"
#include "screens/tutorial/TutorialChargePopups.h"
#include "screens/tutorial/UITutorialHighlight.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

// The two actions change places on the way: LoginAction comes first here, but Show takes the hide
// action first. Both have the same type, so the compiler would accept them in the wrong order.
void OtherPopUpManager::CreateTutorialFBLoginPopup(
    const std::string& title, const std::string& message, const std::string& loginText,
    const std::string& closeText, PopupAction LoginAction, PopupAction hideAction) {
    Get<TutorialFBLoginPopup>()->Show(title, message, loginText, closeText,
                                      ActionWrapper(std::move(hideAction)),
                                      ActionWrapper(std::move(LoginAction)));
}

// Only the actions are reordered for Show. The texts keep their order, with the action's text
// ahead of the close text in both parameter lists.
void OtherPopUpManager::CreateRateAppPopup(const std::string& title, const std::string& message,
                                           const std::string& rateText,
                                           const std::string& closeText, PopupAction rateAppAction,
                                           PopupAction hideAction) {
    Get<TutorialRateAppPopup>()->Show(title, message, rateText, closeText,
                                      ActionWrapper(std::move(hideAction)),
                                      ActionWrapper(std::move(rateAppAction)));
}

// likeAction is the fifth parameter here and the last argument of Show; keep the swap when adding
// parameters.
void OtherPopUpManager::CreateTutorialLikeFacebookPagePopup(
    const std::string& title, const std::string& message, const std::string& likeText,
    const std::string& closeText, PopupAction likeAction, PopupAction hideAction) {
    Get<TutorialLikeFacebookPagePopup>()->Show(title, message, likeText, closeText,
                                               ActionWrapper(std::move(hideAction)),
                                               ActionWrapper(std::move(likeAction)));
}

// Follows the same pattern as the login popup, with openScreenAction handed over last.
void OtherPopUpManager::CreateTutorialGorathUnlockPopup(
    const std::string& title, const std::string& message, const std::string& buttonText,
    const std::string& closeText, PopupAction openScreenAction, PopupAction hideAction) {
    Get<TutorialGorathUnlockPopup>()->Show(title, message, buttonText, closeText,
                                           ActionWrapper(std::move(hideAction)),
                                           ActionWrapper(std::move(openScreenAction)));
}

// With a single action there is nothing to reorder. The icon is passed on as a bare pointer that
// is neither checked nor owned here.
void OtherPopUpManager::CreateProfilePopup(const std::string& title, const std::string& message,
                                           const std::string& closeText, GameObject* icon,
                                           PopupAction hideAction) {
    Get<TutorialProfilePopup>()->Show(title, message, closeText, icon,
                                      ActionWrapper(std::move(hideAction)));
}

// Has the same parameters as CreateProfilePopup and CreateManaChargesPopup, so the type given to
// Get is what tells the three apart.
void OtherPopUpManager::CreatePowerChargesPopup(const std::string& title,
                                                const std::string& message,
                                                const std::string& closeText, GameObject* icon,
                                                PopupAction hideAction) {
    Get<TutorialPowerChargesPopup>()->Show(title, message, closeText, icon,
                                           ActionWrapper(std::move(hideAction)));
}

void OtherPopUpManager::CreateManaChargesPopup(const std::string& title, const std::string& message,
                                               const std::string& closeText, GameObject* icon,
                                               PopupAction hideAction) {
    Get<TutorialManaChargesPopup>()->Show(title, message, closeText, icon,
                                          ActionWrapper(std::move(hideAction)));
}

// Takes no icon, unlike the profile and charge popups.
void OtherPopUpManager::CreateTutorialAncientUnitUnlockPopup(const std::string& title,
                                                             const std::string& message,
                                                             const std::string& closeText,
                                                             PopupAction hideAction) {
    Get<TutorialAncientUnitUnlockPopup>()->Show(title, message, closeText,
                                                ActionWrapper(std::move(hideAction)));
}

// Puts the highlight up and returns the function that takes it down again. The caller has to keep
// that function and call it when the highlighted step is over, because the lifted objects stay
// under the highlight until then.
std::function<std::vector<Ref<Transform>>()> OtherPopUpManager::CreateTutorialHighlightPopup(
    const std::vector<Ref<Transform>>& objectsToShow,
    const std::vector<HighlightIndicator::IndicatorData>& objectsToIndicate) {
    const Ref<UITutorialHighlight> highlight = Get<UITutorialHighlight>();
    // Show begins by putting back what an earlier highlight lifted, so on the same module a second
    // call replaces the first highlight and does not add to it.
    highlight->Show(objectsToShow, objectsToIndicate);
    // Both captures are copies, so the function stays usable after the caller's vector is gone.
    // The list is returned as it was passed in, including empty entries that Show skipped.
    return [highlight, objectsToShow] {
        // Hide returns the objects to their original parents before the list is handed back. The
        // module is tested first because it may have been destroyed in the meantime.
        if (highlight) highlight->Hide();
        return objectsToShow;
    };
}

}  // namespace gorath
