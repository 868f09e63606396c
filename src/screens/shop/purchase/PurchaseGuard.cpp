/*
 * Stands between a price and a purchase. ValidateIfNotEnoughCurrency first has unfinished
 * purchases resolved, then compares the price with the player's funds: enough reports true,
 * otherwise the products are fetched and OfferTopUp shows the first pack that covers the gap, or
 * an error popup when none does. A completed top-up reports false, and ConfirmPurchaseWrapper
 * takes such a flag to buy directly or ask first. The work is a chain of callbacks, with a blocker
 * raised during each wait.
 */
#include <cstdint>

#include "app/GameManager.h"
#include "base/text/Format.h"
#include "foundation/SafeInvoke.h"
#include "foundation/text/Strings.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/meta/EnumProperties.h"
#include "screens/shop/purchase/ConfirmPurchasePopup.h"
#include "screens/shop/purchase/NotEnoughCurrencyPopup.h"
#include "service/DownloadResult.h"
#include "service/LocalPlayerManager.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

namespace {

using CurrencyPack = ShopProducts::CurrencyPack;

/// What the player holds, with what has been granted but not yet celebrated.
std::int64_t Funds(const LocalPlayer& player, GameCurrencyConstants currency) {
    // The held amount is widened before the addition, so the sum is made in 64 bits and cannot
    // wrap at the int limit.
    return std::int64_t{player.currency.at(currency)} +
           player.Rewards.TotalRewards().CurrencyRewardItems.at(currency);
}

// The order of the list decides, not the price: for a gap of 150, packs paying 100, 500 and 1200
// in that order give the 500 one. Returns null when no pack is large enough.
std::shared_ptr<CurrencyPack> FirstPackCovering(const ShopProducts& products, int amount,
                                                GameCurrencyConstants currency) {
    for (const auto& pack : products.CurrencyPacks) {
        const auto& pays = pack->currencyRewards;
        if (pays.contains(currency) && pays.at(currency)->Amount >= amount) return pack;
    }
    return nullptr;
}

PopupAction CloseThen(Action<> next) {
    return [next](Action<> close) {
        close();
        SafeInvoke(next);
    };
}

// The popup stays open while the purchase runs and closes on its result, good or bad; `bought` is
// handed on for success alone. The lambda shares ownership of the pack, which may thus outlive the
// product list it came from.
PopupAction BuyPack(std::shared_ptr<CurrencyPack> pack, Action<> bought) {
    return [pack, bought](Action<> close) {
        GameManager::PlayerProfile().Purchase(pack, [=](const DownloadResult& result, const auto&) {
            close();
            result.Validate({.success = bought});
        });
    };
}

}  // namespace

void OtherPopUpManager::ValidateIfNotEnoughCurrency(int price, GameCurrencyConstants currencytype,
                                                    Action<bool> callback,
                                                    Action<> cancelCallback) {
    ActivateBlocker(true);
    GameManager::PlayerProfile().ResolveUnfinishedPurchases([=, this](const auto& player) {
        ActivateBlocker(false);
        // A price of 500 against 320 held and 30 uncelebrated leaves 150; exact funds give 0 and
        // count as enough.
        const std::int64_t shortfall = price - Funds(*player, currencytype);
        if (shortfall <= 0) return SafeInvoke(callback, true);
        // Sell nothing more while something that has been paid for is still to be delivered.
        if (!GameManager::PlayerProfile().UnfinishedPurchases().empty()) return;

        ActivateBlocker(true);
        GameManager::PlayerProfile().FetchProducts(
            [=, this](const DownloadResult&, const ShopProducts& products) {
                ActivateBlocker(false);
                // The gap is positive here and, with funds not below zero, no larger than the int
                // price, so the cast loses nothing. Buying reports false, which lets the caller
                // tell a top-up from funds that were there already.
                OfferTopUp(
                    products, static_cast<int>(shortfall), currencytype,
                    [callback] { SafeInvoke(callback, false); }, cancelCallback);
            });
    });
}

void OtherPopUpManager::OfferTopUp(const ShopProducts& products, int shortfall,
                                   GameCurrencyConstants currency, Action<> bought,
                                   Action<> cancel) {
    if (const auto pack = FirstPackCovering(products, shortfall, currency)) {
        return CreateNotEnoughPopup(shortfall, currency, *pack, BuyPack(pack, bought),
                                    CloseThen(cancel));
    }
    const std::string name = GorathExtensions::Properties(currency).localizedName();
    CreateErrorPopUp(Format(Strings::Get("ERROR_POPUP_NOT_ENOUGH_CURRENCY_TITLE"), name),
                     Format(Strings::Get("ERROR_POPUP_NOT_ENOUGH_CURRENCY_BODY"), name),
                     Strings::Get("ERROR_POPUP_NOT_ENOUGH_CURRENCY_OK"), CloseThen(cancel));
}

void OtherPopUpManager::ConfirmPurchaseWrapper(bool valid, const std::string& productName,
                                               int price, GameCurrencyConstants currencyType,
                                               Action<> purchase, Action<> cancel) {
    // True buys with no popup; false asks first, and either answer closes the popup before its
    // action runs.
    if (valid) return purchase();
    CreateConfirmPurchase(productName, price, currencyType, CloseThen(purchase), CloseThen(cancel));
}

void OtherPopUpManager::CreateConfirmPurchase(const std::string& productName, int price,
                                              GameCurrencyConstants currency, PopupAction yesAction,
                                              PopupAction noAction) {
    Get<ConfirmPurchasePopup>()->Show(productName, price, currency, ActionWrapper(yesAction),
                                      ActionWrapper(noAction));
}

void OtherPopUpManager::CreateNotEnoughPopup(int amount, GameCurrencyConstants currency,
                                             const CurrencyPack& pack, PopupAction yesAction,
                                             PopupAction noAction) {
    Get<NotEnoughCurrencyPopup>()->Show(amount, currency, pack, ActionWrapper(yesAction),
                                        ActionWrapper(noAction));
}

}  // namespace gorath
