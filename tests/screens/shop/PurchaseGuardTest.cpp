/*
 * Checks the popups that stand between a price and a purchase: counting what the player has,
 * offering a pack for what is missing, and asking again after a top-up. Callbacks write their
 * names into a shared list, so the tests compare which outcomes came and in what order. Buy runs
 * the whole chain, first the check of the currency, then the confirmation. Store and service
 * answers come from worker threads, so Settle has to run before their effects can be read.
 */
#include "app/GameManager.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/ThreadPooling.h"
#include "gamedata/GameData.h"
#include "gamedata/StaticDataManager.h"
#include "service/LocalPlayerManager.h"
#include "service/offline/DummyServerAdapter.h"
#include "service/rewards/RewardItemKinds.h"
#include "support/game/MenuTest.h"

namespace gorath {

namespace {

using Texts = std::vector<std::string>;
constexpr auto gold = GameCurrencyConstants::Gold;

class PurchaseGuardTest : public MenuTest {
protected:
    PurchaseGuardTest() {
        const auto design = StaticDataManager::ReadBuiltIn();
        StaticDataManager::instance()->Init(design);
        GameData::SetCurrent(GameData::Convert(design));
        // The store's packs come from the offline service.
        Globals::SetServerState(Globals::ServerState::LOCAL);
        GameManager::instance()->SetServerAdapter(service);
        GameManager::PlayerProfile().InitializeInAps();
    }

    // Looked up anew on each call, so a test works on the current model even if the profile has
    // replaced it.
    static LocalPlayer& player() { return *GameManager::PlayerProfile().Model; }

    static auto Pack(int goldPayout, int tokenPayout, std::string price) {
        Product product;
        product.goldPayout = goldPayout;
        product.tokenPayout = tokenPayout;
        return std::make_shared<ShopProducts::CurrencyPack>(
            product, ProductRequestResultInfo{.localizedPriceWithCurrency = price});
    }

    Action<> Note(std::string event) {
        // The name is copied into the callback, which may run long after Note has returned.
        return [this, event] { events.push_back(event); };
    }

    void Buy(int price) {
        const auto next = [=, this](bool valid) {
            // The flag says whether the currency was there from the start. If true, the purchase
            // goes straight through; if false, as after a top-up, the player is asked first.
            popups().ConfirmPurchaseWrapper(valid, "Hat", price, gold, Note("bought"));
        };
        popups().ValidateIfNotEnoughCurrency(price, gold, next, Note("cancelled"));
        Settle();
    }

    /// Long enough for the service's answers, which come from its workers.
    void Settle() {
        // Each round lets the workers finish and then steps a frame to handle what they delivered.
        // It is repeated because handling one answer can start another call.
        for (int frame = 0; frame < 20; ++frame) {
            ThreadPooling::WaitForWorkers();
            Step(1, 0.1);
        }
    }

    Texts events;
    // Shared with the game manager, so a test can change the service's answers while the game uses
    // it. As a member initialiser it is set before the constructor's body hands it over.
    std::shared_ptr<DummyServerAdapter> service = std::make_shared<DummyServerAdapter>();
};

TEST_F(PurchaseGuardTest, PendingRewardsCountTowardsThePrice) {
    // 90 in the wallet and 20 pending make exactly 110, so a price equal to the sum still counts
    // as covered.
    player().currency[gold] = 90;
    player().Rewards[RewardsListType::Battle].Add(std::make_shared<CurrencyRewardItem>(gold, 20));
    Buy(110);
    EXPECT_EQ(events, Texts{"bought"});
    EXPECT_EQ(VisibleTexts(), Texts{});

    // No pack covers such a shortfall, so there is a plain notice in place of an offer, and
    // closing it counts as cancelling.
    Buy(1'000'000'000);
    EXPECT_TRUE(IsShown("Not enough Gold"));
    Tap("Frame/Ok");
    EXPECT_EQ(events, (Texts{"bought", "cancelled"}));
    EXPECT_FALSE(popups().isBlocking());
}

TEST_F(PurchaseGuardTest, TheFirstPackThatCoversTheShortfallIsOffered) {
    ShopProducts products;
    // The first pack pays no gold and the second only 20, so for a shortfall of 40 the third is
    // offered. The last would do for less money, but the order of the list decides, not the price.
    products.CurrencyPacks = {Pack(0, 900, "$9"), Pack(20, 0, "$1"), Pack(500, 0, "$5"),
                              Pack(50, 0, "$2")};
    popups().OfferTopUp(products, 40, gold, Note("topped up"), Note("cancelled"));
    Step();
    EXPECT_TRUE(IsShown("You need 40 more Gold."));
    EXPECT_TRUE(IsShown("Get 500 Gold for $5?"));
    PressBack();
    EXPECT_EQ(events, Texts{"cancelled"});
}

TEST_F(PurchaseGuardTest, AfterATopUpThePurchaseMustBeConfirmed) {
    // No comes first and Yes second, which is the order expected in the list of events.
    for (const char* button : {"Frame/No", "Frame/Yes"}) {
        popups().ConfirmPurchaseWrapper(false, "Hat", 70, gold, Note("bought"), Note("cancelled"));
        StepSeconds(0.2);
        EXPECT_TRUE(IsShown("Buy Hat for 70 Gold?"));
        Tap(button);
    }
    EXPECT_EQ(events, (Texts{"cancelled", "bought"}));
}

TEST_F(PurchaseGuardTest, AShortfallIsBoughtInTheStoreAndAFailedCreditIsPaidLater) {
    player().currency[gold] = 0;
    Buy(900);
    EXPECT_TRUE(IsShown("Get 1000 Gold for 0,79 €?"));
    Tap("Frame/Yes");
    Settle();
    EXPECT_TRUE(IsShown("Buy Hat for 900 Gold?"));
    Tap("Frame/Yes");
    EXPECT_EQ(events, Texts{"bought"});
    // The pack's gold waits among the pending rewards instead of in the wallet, and counts towards
    // the price from there.
    EXPECT_EQ(player().Rewards[RewardsListType::InApp].CurrencyRewardItems.at(gold), 1000);

    // The 1000 still pending would cover the next 900 and no pack would be offered, so the rewards
    // are cleared along with the wallet.
    player().Rewards = {};
    player().currency[gold] = 0;
    // From here the service does not answer, so a pack that is paid for stays on the list of
    // unfinished purchases.
    service->SetTestDownloadResult(DownloadResult::TimedOut);
    Buy(900);
    Tap("Frame/Yes");
    Settle();
    EXPECT_TRUE(IsShown("No answer"));
    EXPECT_FALSE(popups().isBlocking());
    Tap("Frame/Ok");
    EXPECT_EQ(GameManager::PlayerProfile().UnfinishedPurchases().size(), 1u);

    // What was paid for arrives before anything else is sold, and then covers the price.
    service->SetTestDownloadResult(DownloadResult::Success);
    // The unfinished pack is credited first, and its 1000 covers the 900. So the purchase goes
    // through with no offer and no question, and nothing is tapped here.
    Buy(900);
    EXPECT_EQ(events, (Texts{"bought", "bought"}));
    EXPECT_TRUE(GameManager::PlayerProfile().UnfinishedPurchases().empty());
}

}  // namespace

}  // namespace gorath
