/*
 * Hands its arguments to the base popup's four-argument Show, moving the action along because it
 * is not used here afterwards.
 */
#include "screens/popups/UpgradesClaimPopup.h"

#include <utility>

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UpgradesClaimPopup);

void UpgradesClaimPopup::Show(const std::string& title, const std::string& message,
                              const std::string& okText, PopupAction okAction) {
    OkPopup::Show(title, message, okText, std::move(okAction));
}

}  // namespace gorath
