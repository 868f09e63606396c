/*
 * Opens the deck's popups for the popup manager: each method fetches a popup through Get and
 * passes its texts and callbacks to Show. The callbacks are moved onward, so nothing is kept here.
 */
#include "screens/deck/UnitOrSpellSelectPopup.h"
#include "screens/deck/UpgradeAncientPopup.h"
#include "screens/upgrades/UpgradesClaimPopup.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

// The two callbacks swap places on the way: Show takes the hide action first, wrapped in an
// ActionWrapper, and the celebration second.
void OtherPopUpManager::CreateUnitOrSpellSelectPopup(Action<> onCelebration,
                                                     PopupAction hideAction) {
    Get<UnitOrSpellSelectPopup>()->Show(ActionWrapper(std::move(hideAction)),
                                        std::move(onCelebration));
}

// Just the hide action is wrapped; the upgrade action goes through as given. The popup is shown
// with the ModalBlock state.
void OtherPopUpManager::CreateUpgradeAncientPopup(const AncientUnitSelection& selection,
                                                  PopupAction upgradeAction,
                                                  PopupAction hideAction) {
    Get<UpgradeAncientPopup>()->Show(selection, std::move(upgradeAction),
                                     ActionWrapper(std::move(hideAction)), false,
                                     Popup::ModalState::ModalBlock);
}

// Shares its popup class with the mystery box claim below, so the name passed to Get is what tells
// the two apart.
void OtherPopUpManager::CreateAncientUnlockPopup(const std::string& title,
                                                 const std::string& message,
                                                 const std::string& buttonText,
                                                 PopupAction hideAction) {
    Get<UpgradesClaimPopup>("AncientUnlockPopup")
        ->Show(title, message, buttonText, std::move(hideAction));
}

void OtherPopUpManager::CreateMysteryBoxClaimPopup(const std::string& title,
                                                   const std::string& message,
                                                   const std::string& buttonText,
                                                   PopupAction hideAction) {
    Get<UpgradesClaimPopup>("MysteryBoxClaimPopup")
        ->Show(title, message, buttonText, std::move(hideAction));
}

}  // namespace gorath
