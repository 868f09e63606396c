#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "platform/purchases/IAPManager.h"
#include "screens/shop/list/ShopCurrencyCells.h"
#include "screens/shop/list/ShopCurrencyContainer.h"
#include "screens/shop/popup/ShopPopup.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {

namespace {

constexpr auto gold = GameCurrencyConstants::Gold;

class ShopFromMenuTest : public FrontScreenFixture {
protected:
    static OtherPopUpManager& popups() { return *ui().otherPopupManager; }
};

TEST_F(ShopFromMenuTest, AStorePackBoughtInTheShopIsCountedUpOnTheMenu) {
    GameManager::instance()->SetServerAdapter(service);
    profile().InitializeInAps();
    FrontScreen& screen = Open();
    const int before = model().currency.at(gold);
    Tap("Shop");
    ASSERT_TRUE(StepUntil([] { return FindComponent<ShopPopup>() != nullptr; }));
    // The store's list is fetched behind the blocker.
    Await([] { return !popups().isBlocking(); });
    StepSeconds(1);
    Tap("CurrencyButton");
    Ref<ShopCurrencyCell> first;
    Await([&] { return (first = FindComponent<ShopCurrencyCell>()) != nullptr; });
    const int pays = first->record()->product->currencyRewards.at(gold)->Amount;
    host.Tap(ScreenPointOf(*first->transform()->FindDescendant("Buy")->gameObject()).value());

    // What the store paid is counted up on the menu while the shop stays open.
    Await([&] { return screen._coinsAmountLabel->Value == before + pays; });
    EXPECT_TRUE(FindComponent<ShopPopup>());
    EXPECT_EQ(model().currency.at(gold), before + pays);
    Await([&] { return !screen._blocker->activeSelf(); });

    Tap("Body/Frame/Close");
    EXPECT_TRUE(StepUntil([] { return FindComponent<ShopPopup>() == nullptr; }));
}

}  // namespace

}  // namespace gorath
