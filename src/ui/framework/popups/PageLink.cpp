/*
 * Hands a link to UrlOpener, along with a callback that shows the address in a popup.
 */
#include "ui/framework/popups/PageLink.h"

#include "base/text/Format.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "platform/device/UrlOpener.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath::PageLink {

void Open(const std::string& url, const std::string& fallback) {
    const std::string shown = UrlOpener::IsWebAddress(url) ? url : fallback;
    // The callback holds its own copy of the address, since both parameters are references that
    // may be gone when it runs.
    UrlOpener::Open(url, fallback, [shown] {
        const Ref<UIController> root = UIController::instance();
        // Without a UIController there is nowhere to show the popup.
        if (!root) return;
        root->otherPopupManager->CreateOkPopUp(
            Strings::Get(StringID::LINK_NOT_OPENED_TITLE),
            Format(Strings::Get(StringID::LINK_NOT_OPENED_MESSAGE), shown),
            Strings::Get(StringID::POPUP_OK));
    });
}

}  // namespace gorath::PageLink
