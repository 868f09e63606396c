// The popup manager's factories of the age gate and the consent, beside their popups.

#include <utility>

#include "platform/consent/AgeGatePopup.h"
#include "platform/consent/ConsentPopup.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

void OtherPopUpManager::CreateAgeGatePopup(Action<> loadCallback) {
    Get<AgeGatePopup>()->Show(nullptr, std::move(loadCallback));
}

void OtherPopUpManager::CreateConsentPopup(PopupAction hideAction, ConsentPopupSource source) {
    Get<ConsentPopup>()->Show(std::move(hideAction), source);
}

}  // namespace gorath
