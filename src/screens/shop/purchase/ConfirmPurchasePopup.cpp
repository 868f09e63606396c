/*
 * Words the question that asks the player to confirm a purchase, and leaves the buttons and both
 * answers to ConfirmationPopup.
 */
#include "screens/shop/purchase/ConfirmPurchasePopup.h"

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "foundation/text/Strings.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/meta/EnumProperties.h"

namespace gorath {

GORATH_REGISTER(ConfirmPurchasePopup);

void ConfirmPurchasePopup::Show(const std::string& productName, int price,
                                GameCurrencyConstants currency, PopupAction yesAction,
                                PopupAction noAction) {
    // The localized text is filled with the product name, the price and the currency's name, in
    // that order, so every translation has to suit these three arguments.
    const std::string question =
        Format(Strings::Get("CONFIRM_PURCHASE_POPUP_BODY"), productName, price,
               GorathExtensions::Properties(currency).localizedName());
    // The two button keys hold the opposite of what their names say.
    ConfirmationPopup::Show(Strings::Get("CONFIRM_PURCHASE_POPUP_TITLE"), question,
                            Strings::Get("CANCEL_PURCHASE_BUTTON"),
                            Strings::Get("CONFIRM_PURCHASE_BUTTON"), yesAction, noAction);
}

}  // namespace gorath
