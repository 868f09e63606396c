#include <gtest/gtest.h>

#include "screens/shop/ShopTest.h"
#include "service/rewards/RewardItemKinds.h"
#include "support/game/ErrorPopups.h"

namespace gorath {

namespace {

constexpr auto gold = GameCurrencyConstants::Gold;
constexpr auto token = GameCurrencyConstants::Token;
constexpr auto mana = ConsumableConstants::ManaCharge;

class ShopPurchaseTest : public ShopTest {
protected:
    ShopPurchaseTest() {
        model().TutorialCompleted = true;
        model().TipsSeen = {"ManaChargesUnlocked"};
    }

    static const PurchasebleBundlePack& Bundle(int id) {
        return *GameData::current()->ConsumableBundles.at(id);
    }
    static const MysteryBoxShopBundle& Box(int index) {
        return *GameData::current()->AncientBundles.at(index);
    }

    /// The first pack of the treasure tab that pays only this currency.
    static std::shared_ptr<ShopProducts::CurrencyPack> PackPaying(GameCurrencyConstants kind) {
        for (const auto& row : treasure()->rows()) {
            const auto* pack =
                dynamic_cast<const ShopCurrencyContainer::CurrencyCellObject*>(row.get());
            if (pack && pack->product->currencyRewards.size() == 1 &&
                pack->product->currencyRewards.contains(kind)) {
                return pack->product;
            }
        }
        throw std::runtime_error("no such pack");
    }
};

TEST_F(ShopPurchaseTest, TheShopOpensOnSuppliesAndEachTabPressIsReported) {
    OpenShop();
    EXPECT_TRUE(supplies());
    EXPECT_FALSE(treasure()->gameObject()->activeSelf());
    EXPECT_EQ(LastEvent(), "UI Boost Screen");
    const auto sent = [] { return EventSdk::attribution().recentEvents.size(); };
    const std::size_t before = sent();
    Tap("CurrencyButton");
    EXPECT_EQ(LastEvent(), "UI Currency Screen");
    EXPECT_TRUE(treasure()->gameObject()->activeSelf());
    EXPECT_TRUE(IsShown("Gold"));
    Tap("ShopButton");
    EXPECT_EQ(LastEvent(), "UI Boost Screen");
    EXPECT_EQ(sent(), before + 2);

    // Opened again, the shop keeps the tab that was chosen, and reports only that one.
    Tap("CurrencyButton");
    PressBack();
    Settle(2);
    EXPECT_FALSE(shop());
    OpenShop();
    EXPECT_EQ(LastEvent(), "UI Currency Screen");
}

TEST_F(ShopPurchaseTest, ABoxAndAStorePackArriveAsTheServiceHoldsThem) {
    GiveGold(2000 - model().currency.at(gold));
    OpenShop();
    supplies()->BuyTheAncietnBoxBundle(Box(0), gold);
    Settle();
    // Paid for, and what the box held is celebrated and applied at once.
    EXPECT_EQ(celebrations, 2);
    const auto wallet = model().currency;
    Call(&LocalPlayerManager::LoadUser);
    EXPECT_EQ(model().currency, wallet);

    Tap("CurrencyButton");
    const auto pack = PackPaying(gold);
    const int pays = pack->currencyRewards.at(gold)->Amount;
    const int held = model().currency.at(gold);
    TapPack(pack);
    Settle();
    EXPECT_EQ(model().currency.at(gold), held + pays);
    Call(&LocalPlayerManager::LoadUser);
    EXPECT_EQ(model().currency.at(gold), held + pays);
    EXPECT_FALSE(popups().isBlocking());
}

TEST_F(ShopPurchaseTest, SomethingTooDearOffersThePackThatCoversItAndThenAsks) {
    GiveGold(-model().currency.at(gold));
    const int before = model().Consumables.at(mana);
    OpenShop();
    supplies()->BuyTheBundle(Bundle(5), gold);
    Settle();
    EXPECT_TRUE(IsShown("Not enough Gold"));
    EXPECT_TRUE(IsShown("You need 840 more Gold."));
    Tap("Frame/Yes");
    Settle();
    EXPECT_TRUE(IsShown("Buy " + Bundle(5).localizedName() + " for 840 Gold?"));
    Tap("Frame/Yes");
    Settle();
    EXPECT_EQ(model().Consumables.at(mana), before + 40);
    EXPECT_FALSE(popups().isBlocking());

    // Declined, nothing is bought.
    const int held = model().currency.at(gold);
    supplies()->BuyTheBundle(Bundle(5), gold);
    Settle();
    ASSERT_TRUE(IsShown("Not now"));
    Tap("Frame/No");
    Settle();
    EXPECT_EQ(model().currency.at(gold), held);
    EXPECT_FALSE(popups().isBlocking());
}

TEST_F(ShopPurchaseTest, AFailedPurchaseLiftsTheBlockerAndLeavesTheProfileAsItWas) {
    GiveGold(5000 - model().currency.at(gold));
    OpenShop();
    Tap("CurrencyButton");
    const auto pack = PackPaying(gold);
    for (const DownloadResult& failure : DownloadResult::results) {
        if (failure == DownloadResult::Success) continue;
        SCOPED_TRACE(failure.ToString());
        const auto wallet = model().currency;
        const auto consumables = model().Consumables;
        service->SetTestDownloadResult(failure);
        supplies()->BuyTheBundle(Bundle(3), gold);
        Settle();
        supplies()->BuyTheAncietnBoxBundle(Box(0), token);
        Settle();
        TapPack(pack);
        Settle();
        service->SetTestDownloadResult(DownloadResult::Success);
        EXPECT_EQ(model().currency, wallet);
        EXPECT_EQ(model().Consumables, consumables);
        EXPECT_FALSE(popups().isBlocking());
        EXPECT_TRUE(FindComponent<OkPopup>());
        Popup::ClosePopups();
        popups().ClearStack(true);
        profile().ResolveUnfinishedPurchases();
        Settle();
        OpenShop();
        Tap("CurrencyButton");
    }
}

}  // namespace

}  // namespace gorath
