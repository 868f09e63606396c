/*
 * Buys the same pack twice through the profile and follows its gold from the pending in-app
 * rewards to the shown currency.
 */
#include "support/game/ProfileTest.h"

namespace gorath {
namespace {

constexpr auto gold = GameCurrencyConstants::Gold;

using SimulatedStorePurchaseTest = ProfileTest;

// In LOCAL the simulated store sells every pack, and its gold really comes from the service.
TEST_F(SimulatedStorePurchaseTest, EveryPackThatIsBoughtBringsItsGold) {
    std::optional<DownloadResult> started;
    profile().InitializeInAps([&](const DownloadResult& result) { started = result; });
    Await([&] { return started.has_value(); });
    ASSERT_EQ(started, DownloadResult::Success);
    std::shared_ptr<ShopProducts::IShopProduct> pack;
    // Nothing waits for this callback: `pack` is asserted right after the call, so the products
    // must be delivered before it returns.
    profile().FetchProducts([&](const DownloadResult&, const ShopProducts& products) {
        for (const auto& item : products.CurrencyPacks) {
            if (item->ProductId() == "DummyProduct") pack = item;
        }
    });
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->LocalizedPriceWithCurrency().empty(), false);

    const int shown = model().currency[gold];
    for (int purchase = 1; purchase <= 2; ++purchase) {
        EXPECT_EQ(Call(&LocalPlayerManager::Purchase, pack), DownloadResult::Success);
        // Pending gold adds up over purchases, 1000 after the first and 2000 after the second,
        // while the shown amount stays put.
        EXPECT_EQ(model().Rewards[RewardsListType::InApp].CurrencyRewardItems.at(gold),
                  1000 * purchase);
        EXPECT_EQ(model().currency[gold], shown) << "held back until it is celebrated";
    }
    // Both pending rewards are claimed in one call, hence the rise of 2000.
    profile().AddAndClearReward();
    EXPECT_EQ(model().currency[gold], shown + 2000);
    EXPECT_TRUE(profile().UnfinishedPurchases().empty());
}

}  // namespace
}  // namespace gorath
