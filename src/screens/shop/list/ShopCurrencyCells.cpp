/*
 * Fills the two kinds of row in the currency list: a pack with its price and buy button, and a
 * plain group header. Awake connects the buy button once, while SetCell may run many times on the
 * same row. The click handler therefore looks up the current record, so a reused row buys the pack
 * it shows at that moment.
 */
#include "screens/shop/list/ShopCurrencyCells.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/SafeInvoke.h"
#include "foundation/text/Strings.h"
#include "service/rewards/RewardItemKinds.h"

namespace gorath {

void ShopCurrencyCell::Describe(Fields<ShopCurrencyCell>& fields) {
    fields.Base<Component>();
    fields.Add("_lblName", &ShopCurrencyCell::_lblName);
    fields.Add("_lblDescription", &ShopCurrencyCell::_lblDescription);
    fields.Add("_lbPurchaseRemovesAds", &ShopCurrencyCell::_lbPurchaseRemovesAds);
    fields.Add("_goPurchaseRemovesAdsBanner", &ShopCurrencyCell::_goPurchaseRemovesAdsBanner);
    fields.Add("_btnBuy", &ShopCurrencyCell::_btnBuy);
    fields.Add("_btnBuyUIButton", &ShopCurrencyCell::_btnBuyUIButton);
    fields.Add("_btnBuySprite", &ShopCurrencyCell::_btnBuySprite);
    fields.Add("_lblBuyButton", &ShopCurrencyCell::_lblBuyButton);
    fields.Add("_currencyPackFill", &ShopCurrencyCell::_currencyPackFill);
    fields.Add("_currencyPackIcon", &ShopCurrencyCell::_currencyPackIcon);
}
GORATH_REGISTER(ShopCurrencyCell);

void ShopCurrencyCell::Awake() {
    _btnBuyUIButton->onClick.Connect(this, [this] {
        // Until the first SetCell there is no record, and a click does nothing.
        if (_currencyPackObject) SafeInvoke(onBuyAction, *_currencyPackObject);
    });
}

// The record and its product must both be set, as they are read straight away.
void ShopCurrencyCell::SetCell(std::shared_ptr<Record> record) {
    _currencyPackObject = std::move(record);
    const ShopProducts::CurrencyPack& pack = *_currencyPackObject->product;
    _lblName->text = pack.Name();
    const auto& pays = pack.currencyRewards;
    // The description has room for one amount, and gold goes before tokens. A pack of 500 gold and
    // 20 tokens shows 500, one of 20 tokens alone shows 20, and one with neither shows 0.
    const int amount = pays.contains(GameCurrencyConstants::Gold)
                           ? pays.at(GameCurrencyConstants::Gold)->Amount
                           : (pays.contains(GameCurrencyConstants::Token)
                                  ? pays.at(GameCurrencyConstants::Token)->Amount
                                  : 0);
    _lblDescription->text = Format(pack.Description(), amount);
    _lblBuyButton->text = pack.LocalizedPriceWithCurrency();
    _currencyPackIcon->SetSpriteName(pack.Icon());
    _lbPurchaseRemovesAds->text = Strings::Get("REMOVES_ADS");
    // Set both ways, because a reused row may still show the banner of its previous pack.
    _goPurchaseRemovesAdsBanner->SetActive(_currencyPackObject->adsEnabled);
}

void TextCellShop::Describe(Fields<TextCellShop>& fields) {
    fields.Base<Component>();
    fields.Add("_lblText", &TextCellShop::_lblText);
}
GORATH_REGISTER(TextCellShop);

void TextCellShop::InitCell(const ShopCurrencyContainer::TextCellObject& record) {
    _lblText->text = record.Text;
}

}  // namespace gorath
