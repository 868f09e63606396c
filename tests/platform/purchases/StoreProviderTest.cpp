/*
 * Drives the editor's provider and the multi-store provider, and compares what they report line
 * for line. A test typically makes a request, steps the world so that the answer can arrive, and
 * then takes the lines heard since the last time. The editor's provider makes its answers up,
 * while the other one works on a scripted `LocalStore` whose catalogue, failures and pending
 * purchases the tests set or read. That store starts only on a product request, so a purchase
 * needs one, and a step, before it.
 */
#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "foundation/storage/SaveGame.h"
#include "platform/purchases/EditorPurchaseProvider.h"
#include "platform/purchases/MultiStorePurchaseProvider.h"
#include "platform/purchases/ProviderReports.h"
#include "platform/sdk/EventSdk.h"
#include "platform/sdk/LocalStore.h"
#include "platform/sdk/TargetedOffersSdk.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class StoreProviderTest : public WorldTest {
protected:
    // Leaves `lines` empty, so each expectation covers just the reports since the previous call.
    std::vector<std::string> Take() { return std::exchange(reports.lines, {}); }

    ProviderReports reports;
};

using EditorPurchaseProviderTest = StoreProviderTest;

TEST_F(EditorPurchaseProviderTest, AnswersOnALaterFrameWithMadeUpPricesAndPurchases) {
    EditorPurchaseProvider provider;
    // Before `Init` there is nobody to report to, so the purchase is refused.
    EXPECT_FALSE(provider.StartPurchase("early"));
    provider.Init(reports);
    EXPECT_THAT(Take(), ElementsAre("init: ok"));
    EXPECT_TRUE(GameObject::Find(EditorPurchaseProvider::RUNNER_NAME));

    // Nine ids run past the made-up prices, which repeat after the seventh: `h` costs the same as
    // `a`, and `i` the same as `b`.
    provider.RequestProductInfo({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    EXPECT_THAT(Take(), IsEmpty());
    Step();
    EXPECT_THAT(Take(), ElementsAre("products: ok a=$1.95 b=0,79 € c=59,00 DKK d=$19.95 e=$1.95 "
                                    "f=$3.95 g=$9.95 h=$1.95 i=0,79 €"));

    EXPECT_TRUE(provider.StartPurchase("a", "mine"));
    EXPECT_TRUE(provider.StartPurchase("a"));
    Step();
    const auto purchases = Take();
    ASSERT_EQ(purchases.size(), 2u);
    for (const std::string& line : purchases) {
        EXPECT_THAT(line, StartsWith("purchase: a dummytransactionid-"));
        EXPECT_THAT(line, testing::EndsWith(" dummycookie Completed"));
    }
    // Each purchase is a transaction of its own, so that the service credits both.
    EXPECT_NE(purchases[0].substr(0, 60), purchases[1].substr(0, 60));
    // A purchase also leaves a preference behind, keyed by "restore" followed by the product id.
    EXPECT_EQ(Preferences::GetString("restorea"), "a");
}

TEST_F(EditorPurchaseProviderTest, RestoresOnlyTheTestProducts) {
    EditorPurchaseProvider provider;
    provider.Init(reports);
    Take();
    EXPECT_TRUE(provider.RestoreNonConsumablePurchases({"x", "com.vexlo.morvendel.test2"}));
    // A request without a test product is still accepted with true; that there was nothing to
    // restore is told only by the report.
    EXPECT_TRUE(provider.RestoreNonConsumablePurchases({"x"}));
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("restored: com.vexlo.morvendel.test2 dummytransactionid dummycookie",
                            "restore finished: Completed", "restore finished: NothingToRestore"));
}

class MultiStorePurchaseProviderTest : public StoreProviderTest {
protected:
    MultiStorePurchaseProviderTest() {
        // `gold` can be bought, while `gone` is listed without a price and not for sale. An id in
        // neither entry, such as "unknown", covers the third case.
        store->catalogue = {{.id = "gold",
                             .localizedPrice = 1.5,
                             .localizedPriceString = "$1.50",
                             .isoCurrencyCode = "USD",
                             .availableToPurchase = true},
                            {.id = "gone", .availableToPurchase = false}};
        StoreService::Install(store);
        provider.Init(reports);
    }

    void AllowTargetedOffers(bool allowed, bool crossPromotion = false) {
        SaveGame::LocalSettings().targetedOffersAllowed = allowed;
        SaveGame::LocalSettings().crossPromotionAllowed = crossPromotion;
    }

    // Declared before `provider`, so the provider is destroyed first and the store is still alive
    // while that happens.
    std::shared_ptr<StoreService::LocalStore> store = std::make_shared<StoreService::LocalStore>();
    MultiStorePurchaseProvider provider;
};

TEST_F(MultiStorePurchaseProviderTest, StartsTheStoreOnAProductRequestAndBuysOnlyWhatItSells) {
    EXPECT_THAT(Take(), ElementsAre("init: ok"));
    // `Init` reports success without touching the store; the first product request is what starts
    // it.
    EXPECT_EQ(store->initializations, 0);
    EXPECT_FALSE(provider.StartPurchase("gold"));
    // Accepted although the store has not started, but no report follows: the next lines taken
    // hold only the product list.
    EXPECT_TRUE(provider.RestoreNonConsumablePurchases({"gold"}));

    provider.RequestProductInfo({"gold", "gone", "unknown"});
    Step();
    // The id that the catalogue lacks is left out, whereas `gone` is listed with its unset price
    // of 0. Prices are the plain number, 1.5, and not the catalogue's "$1.50".
    EXPECT_THAT(Take(), ElementsAre("products: ok gold=1.5 gone=0"));
    EXPECT_FALSE(provider.StartPurchase("gone"));
    EXPECT_FALSE(provider.StartPurchase("unknown"));
    EXPECT_EQ(store->purchasesStarted, 0);

    store->initializeFailure = StoreService::InitializationFailureReason::AppNotKnown;
    provider.RequestProductInfo({"gold"});
    EXPECT_FALSE(provider.StartPurchase("gold")) << "the controller of the last start has ended";
    Step();
    EXPECT_THAT(Take(), ElementsAre("products: failed (no list)"));
    EXPECT_FALSE(provider.StartPurchase("gold")) << "no store is ready";
    EXPECT_EQ(store->purchasesStarted, 0);
}

TEST_F(MultiStorePurchaseProviderTest, ReportsAPurchaseAndCompletesItOnlyWhenFinished) {
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        AllowTargetedOffers(allowed);
        // A new SDK object in each round starts its counters from zero, so the expected counts do
        // not depend on the round before. The provider and the store are kept.
        TargetedOffersSdk::Install(std::make_unique<TargetedOffersSdk>());
        provider.RequestProductInfo({"gold"});
        Step();
        Take();
        // The cookie does not come back: the expected line has two spaces before "Completed", with
        // an empty cookie between them.
        ASSERT_TRUE(provider.StartPurchase("gold", "ignored"));
        Step();
        const auto lines = Take();
        ASSERT_EQ(lines.size(), 1u);
        // Index 0 is this round's purchase, because each round ends with nothing pending.
        const std::string transaction = store->pending.at(0).transactionID;
        EXPECT_EQ(lines[0],
                  "purchase: gold " + transaction + " receipt of " + transaction + "  Completed");
        EXPECT_EQ(EventSdk::attribution().recentEvents.back().name, "IAP: gold");
        const TargetedOffersSdk& offers = TargetedOffersSdk::instance();
        EXPECT_EQ(offers.initializations, allowed ? 1 : 0);
        EXPECT_TRUE(!allowed || offers.isNonPersonalised);
        ASSERT_EQ(offers.reportedPurchases.size(), allowed ? 1u : 0u);
        if (allowed) EXPECT_FLOAT_EQ(offers.reportedPurchases[0].price, 1.5f);

        // Until the game has the purchase credited, the store delivers it again on each start,
        // and the SDKs hear of it once.
        const std::size_t events = EventSdk::attribution().recentEvents.size();
        provider.RequestProductInfo({"gold"});
        Step();
        EXPECT_THAT(Take(), ElementsAre("products: ok gold=1.5", lines[0]));
        EXPECT_EQ(EventSdk::attribution().recentEvents.size(), events);
        EXPECT_EQ(offers.reportedPurchases.size(), allowed ? 1u : 0u);
        // Finishing takes the transaction out of the store's pending list, so the start that
        // follows delivers the product list alone.
        provider.FinishPurchase("gold", transaction);
        EXPECT_THAT(store->pending, IsEmpty());
        provider.RequestProductInfo({"gold"});
        Step();
        EXPECT_THAT(Take(), ElementsAre("products: ok gold=1.5"));
    }
}

TEST_F(MultiStorePurchaseProviderTest, APurchasePendingAtADataResetIsAnnouncedOnce) {
    provider.RequestProductInfo({"gold"});
    Step();
    ASSERT_TRUE(provider.StartPurchase("gold"));
    Step();
    Take();
    const std::size_t events = EventSdk::attribution().recentEvents.size();

    // A second provider on the same store knows nothing from the first one's fields. It must
    // deliver the pending purchase again, yet the event count may not grow, so what was already
    // announced has to be remembered outside the provider object.
    MultiStorePurchaseProvider afterReset;
    afterReset.Init(reports);
    afterReset.RequestProductInfo({"gold"});
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("init: ok", "products: ok gold=1.5",
                            StartsWith("purchase: gold " + store->pending.at(0).transactionID)));
    EXPECT_EQ(EventSdk::attribution().recentEvents.size(), events);
}

TEST_F(MultiStorePurchaseProviderTest, AFailedPurchaseIsReportedUnderAMadeUpTransaction) {
    provider.RequestProductInfo({"gold"});
    Step();
    Take();
    store->purchaseFailure = StoreService::PurchaseFailureReason::UserCancelled;
    ASSERT_TRUE(provider.StartPurchase("gold"));
    Step();
    // The made-up transaction id is "FAILED_" and the product id. Receipt and cookie are empty,
    // and even a cancel by the user arrives as `Failed`.
    EXPECT_THAT(Take(), ElementsAre("purchase: gold FAILED_gold   Failed"));
    EXPECT_THAT(store->pending, IsEmpty());
}

}  // namespace
}  // namespace gorath
