/*
 * Builds the shop's entries from store products: a currency pack turns its payouts into reward
 * items, and a hero pack carries the hero's data.
 */
#include "gamedata/shop/ShopProducts.h"

#include "base/text/Format.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "gamedata/heroes/GorathData.h"
#include "service/rewards/RewardItemKinds.h"

namespace gorath {

std::string ShopProducts::IShopProduct::Name() const {
    return Strings::Get(Product.localizedTitleId);
}

ShopProducts::CurrencyPack::CurrencyPack(gorath::Product product, ProductRequestResultInfo info)
    : IShopProduct(std::move(product), std::move(info)) {
    const auto pay = [this](GameCurrencyConstants currency, int amount) {
        // A zero payout adds no entry, so the size of the map tells how many currencies the pack
        // pays.
        if (amount > 0)
            currencyRewards[currency] = std::make_shared<CurrencyRewardItem>(currency, amount);
    };
    // Reads the member Product, as the parameter was already moved into the base.
    pay(GameCurrencyConstants::Token, Product.tokenPayout);
    pay(GameCurrencyConstants::Gold, Product.goldPayout);
}

// With 50 tokens and no gold there is one entry, whose title completes the text; with both there
// is no single title to use.
std::string ShopProducts::CurrencyPack::Description() const {
    if (currencyRewards.size() != 1) return "";
    return Format(Strings::Get(StringID::SHOP_CURRENCY_BUY),
                  currencyRewards.begin()->second->RewardTitle());
}

// The fallback record means that GorathData starts out non-null, whatever the caller passes.
ShopProducts::GorathPack::GorathPack(gorath::Product product, ProductRequestResultInfo info,
                                     std::shared_ptr<gorath::GorathData> hero)
    : IShopProduct(std::move(product), std::move(info)),
      GorathData(hero ? std::move(hero) : std::make_shared<gorath::GorathData>()) {}

}  // namespace gorath
