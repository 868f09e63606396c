/*
 * Plays whole purchases that start on the front screen, with the offline service behind them: a
 * store pack, a top-up for a charge that is too dear, and a mystery box. Apart from the last test,
 * which only looks at the layout, they follow the gold from the service's record through the
 * player's model to the counting label on the menu. Each opens the menu after the service and the
 * store are set up, taps as a player would, and awaits a condition wherever a reply or an
 * animation takes time.
 */
#include <gtest/gtest.h>
#include <string>
#include <utility>

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenElement.h"
#include "engine/ui/UiStage.h"
#include "gamedata/GorathExtensions.h"
#include "platform/purchases/IAPManager.h"
#include "screens/shop/celebration/MysteryBoxCelebration.h"
#include "screens/shop/list/ShopCurrencyCells.h"
#include "screens/shop/list/ShopCurrencyContainer.h"
#include "screens/shop/list/ShopMiscCells.h"
#include "screens/shop/popup/ShopPopup.h"
#include "screens/shop/purchase/NotEnoughCurrencyPopup.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"
#include "ui/framework/popups/OtherPopUpManager.h"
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
    // Kept from before the purchase, because the store's payment is checked as a difference.
    const int before = model().currency.at(gold);
    Tap("Shop");
    ASSERT_TRUE(StepUntil([] { return FindComponent<ShopPopup>() != nullptr; }));
    // The store's list is fetched behind the blocker.
    Await([] { return !popups().isBlocking(); });
    StepSeconds(1);
    Tap("CurrencyButton");
    Ref<ShopCurrencyCell> first;
    // The search assigns and tests at once, so the cell that ends the wait is the one used below.
    Await([&] { return (first = FindComponent<ShopCurrencyCell>()) != nullptr; });
    const int pays = first->record()->product->currencyRewards.at(gold)->Amount;
    // Each pack may have its own button of this name, so it is looked up beneath the first cell.
    // The call to value throws if the button has no point on the screen.
    host.Tap(ScreenPointOf(*first->transform()->FindDescendant("Buy")->gameObject()).value());

    // What the store paid is counted up on the menu while the shop stays open.
    Await([&] { return screen._coinsAmountLabel->Value == before + pays; });
    EXPECT_TRUE(FindComponent<ShopPopup>());
    EXPECT_EQ(model().currency.at(gold), before + pays);
    // The menu's own blocker may outlast the counting, so its end is awaited before the shop is
    // closed.
    Await([&] { return !screen._blocker->activeSelf(); });

    Tap("Body/Frame/Close");
    EXPECT_TRUE(StepUntil([] { return FindComponent<ShopPopup>() == nullptr; }));
}

TEST_F(ShopFromMenuTest, AChargeTooDearOffersThePackThatCoversItAndTheGoldIsCountedUp) {
    // The gold is taken away in the service's record and then loaded, so that the service and the
    // model both start from 0.
    record().Wallet[dto::Common::CurrencyType::Gold] = 0;
    ASSERT_EQ(Call(&LocalPlayerManager::LoadUser), DownloadResult::Success);
    ASSERT_EQ(model().currency.at(gold), 0);
    GameManager::instance()->SetServerAdapter(service);
    profile().InitializeInAps();
    FrontScreen& screen = Open();
    const auto mana = ConsumableConstants::ManaCharge;
    const int stock = model().Consumables.at(mana);
    const int price = GorathExtensions::Properties(mana).PricesPerUnit.at(gold);

    // Declined, nothing is bought and the menu is free again.
    Tap("ManaCharges");
    StepSeconds(0.5);
    Tap("ManaPrice");
    Ref<NotEnoughCurrencyPopup> offer;
    Await([&] {
        // The offer can appear while the blocker is still up, and the blocker would take the tap,
        // so both conditions are awaited.
        return (offer = FindComponent<NotEnoughCurrencyPopup>()) && !popups().isBlocking();
    });
    StepSeconds(0.5);
    Tap("No");
    EXPECT_TRUE(StepUntil([] { return !FindComponent<NotEnoughCurrencyPopup>(); }));
    EXPECT_EQ(model().currency.at(gold), 0);
    EXPECT_EQ(RegularFrontScreenUI::ChargesShown(mana), stock);
    EXPECT_FALSE(popups().isBlocking());

    // Bought, the pack's gold comes from the store through the service and is counted up; the
    // charge itself is bought with the next tap.
    StepSeconds(2.5);
    Tap("ManaCharges");
    StepSeconds(0.5);
    Tap("ManaPrice");
    // The earlier offer is gone, so the handle is assigned again and stays null until the new one
    // appears.
    Await([&] {
        return (offer = FindComponent<NotEnoughCurrencyPopup>()) && !popups().isBlocking();
    });
    StepSeconds(0.5);
    Tap("Yes");
    Await([&] {
        // Two things have to come together: the wallet covers the price, and the label has
        // finished counting up to the wallet.
        return model().currency.at(gold) >= price &&
               screen._coinsAmountLabel->Value == model().currency.at(gold);
    });
    Await([&] { return !screen._blocker->activeSelf(); });
    const int wallet = model().currency.at(gold);
    // Accepting the offer pays only for the pack, so the number of charges has not changed.
    EXPECT_EQ(RegularFrontScreenUI::ChargesShown(mana), stock);
    // Loading replaces the model with what the service has, so an equal wallet shows that the pack
    // was credited there and not just on the device.
    ASSERT_EQ(Call(&LocalPlayerManager::LoadUser), DownloadResult::Success);
    EXPECT_EQ(model().currency.at(gold), wallet) << "the service holds it too";
}

TEST_F(ShopFromMenuTest, ABoxBoughtInTheShopIsCelebratedOverItAndTheTapsGoToTheCelebration) {
    // Enough gold for the box, set on the service and then loaded, so that no top-up offer comes
    // in between.
    record().Wallet[dto::Common::CurrencyType::Gold] = 1000;
    ASSERT_EQ(Call(&LocalPlayerManager::LoadUser), DownloadResult::Success);
    GameManager::instance()->SetServerAdapter(service);
    profile().InitializeInAps();
    Open();
    Tap("Shop");
    Ref<AncientBoxCellMisc> box;
    Await([&] { return (box = FindComponent<AncientBoxCellMisc>()) && !popups().isBlocking(); });
    StepSeconds(1);
    // The silver box's gold price, the left of its two.
    host.Tap(ScreenPointOf(*box->transform()->FindDescendant("BuyB")->gameObject()).value());

    Await([] { return FindComponent<MysteryBoxCelebration>() != nullptr; });
    const Vector2 middle{Screen::width() / 2.0f, Screen::height() / 2.0f};
    int pages = 0;
    // Looked up anew on each pass, as a tap on the last page closes the celebration and ends the
    // loop.
    while (const Ref<MysteryBoxCelebration> celebration = FindComponent<MysteryBoxCelebration>()) {
        if (!celebration->waitingForTap()) {
            Step();
            continue;
        }
        // Hits come with the frontmost first. The celebration's blocker has to lead, or the tap
        // would reach the shop beneath it.
        const std::vector<PointerHit> hits = UiStage::current().Raycast(middle);
        ASSERT_FALSE(hits.empty());
        ASSERT_EQ(hits.front().object, celebration->blocker) << "the shop lies over the page";
        host.Tap(middle);
        // A celebration that does not move on when tapped would keep the loop going, so a tenth
        // page fails the test.
        ASSERT_LT(++pages, 10);
    }
    EXPECT_GE(pages, 1);
    EXPECT_TRUE(FindComponent<ShopPopup>());
    // The service may still be working on the purchase when the celebration closes. The wallet is
    // compared with the service's record only when no call is left.
    Await([] { return !DummyServerAdapter::HasCallsUnderWay(); });
    EXPECT_EQ(model().currency.at(gold), record().Wallet[dto::Common::CurrencyType::Gold]);
}

TEST_F(ShopFromMenuTest, TheCloseButtonStaysClearOfTheVersionLabel) {
    GameManager::instance()->SetServerAdapter(service);
    profile().InitializeInAps();
    Open();
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1560, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Set before the shop is created, so that it is laid out for this size.
        Screen::SetSize(width, height);
        popups().CreateShopPopup({});
        ASSERT_TRUE(StepUntil([] { return FindComponent<ShopPopup>() != nullptr; }));
        StepSeconds(1);
        // The button has to be on the screen at all. Otherwise the search below would find no
        // overlap and pass without proving anything.
        ASSERT_TRUE(ScreenPointOf(*GameObject::Find("Body/Frame/Close")));
        // The label takes the top right 200 by 50 pixels, 8 from the edges.
        for (int x = width - 208; x <= width - 8; x += 4) {
            for (int y = height - 58; y <= height - 8; y += 4) {
                // Everything under the point is examined, not just the front object, so a button
                // hidden beneath another widget is found too.
                for (const PointerHit& hit : UiStage::current().Raycast({float(x), float(y)}))
                    EXPECT_NE(hit.object->name(), "Close") << x << "," << y;
            }
        }
        // The shop must be gone before the next size, or the wait there would be met at once by
        // the old one.
        Popup::ClosePopups();
        ASSERT_TRUE(StepUntil([] { return FindComponent<ShopPopup>() == nullptr; }));
    }
}

}  // namespace

}  // namespace gorath
