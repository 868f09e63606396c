/*
 * Fills a confirmation popup that offers a store pack when the player lacks a currency. Init adds
 * the background, and Show writes the extra line with the pack's amount and price before handing
 * the title, shortfall, button texts and actions to the base popup. The caller picks the pack;
 * nothing here checks that it covers the shortfall.
 */
#include "screens/shop/purchase/NotEnoughCurrencyPopup.h"

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Strings.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/meta/EnumProperties.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/root/UIScreen.h"
#include "ui/framework/splashes/Splash.h"

namespace gorath {

void NotEnoughCurrencyPopup::Describe(Fields<NotEnoughCurrencyPopup>& fields) {
    fields.Base<ConfirmationPopup>();
    fields.Add("message2", &NotEnoughCurrencyPopup::message2);
    fields.Add("bgHolder", &NotEnoughCurrencyPopup::bgHolder);
}
GORATH_REGISTER(NotEnoughCurrencyPopup);

void NotEnoughCurrencyPopup::Init() {
    ConfirmationPopup::Init();
    UIScreen::CreateModule<Splash>(bgHolder, "LoadingBackground");
}

void NotEnoughCurrencyPopup::Show(int amountOfCoinsNeeded, GameCurrencyConstants currency,
                                  const ShopProducts::CurrencyPack& pack, PopupAction yesAction,
                                  PopupAction noAction) {
    const std::string currencyName = GorathExtensions::Properties(currency).localizedName();
    const std::string& price = pack.LocalizedPriceWithCurrency();
    // The offer names its currency too: a bare amount beside a price in money reads as money.
    message2->text = Format(Strings::Get("NOT_ENOUGH_CURRENCY_POPUP_BODY_BUY"),
                            pack.currencyRewards.at(currency)->Amount, price, currencyName);
    // The shortfall and the pack's amount are separate numbers: lacking 150 with a pack of 500,
    // the body says 150 and `message2` says 500. The price doubles as the text of the confirming
    // button.
    ConfirmationPopup::Show(Format(Strings::Get("NOT_ENOUGH_CURRENCY_POPUP_TITLE"), currencyName),
                            Format(Strings::Get("NOT_ENOUGH_CURRENCY_POPUP_BODY_YOU_NEED"),
                                   amountOfCoinsNeeded, currencyName),
                            price, Strings::Get("NOT_ENOUGH_CURRENCY_POPUP_CANCEL"), yesAction,
                            noAction);
}

}  // namespace gorath
