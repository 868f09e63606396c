#include "platform/purchases/IAPManager.h"

#include <gmock/gmock.h>

#include <functional>

#include "base/Log.h"
#include "platform/purchases/StoreTest.h"
#include "platform/sdk/EventSdk.h"
#include "support/ExpectedErrors.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Result = DownloadResult;
using Failure = StoreService::PurchaseFailureReason;
constexpr auto gold = GameCurrencyConstants::Gold;
constexpr auto tokens = GameCurrencyConstants::Token;

std::vector<std::string> Prices(const ShopProducts& products) {
    std::vector<std::string> prices;
    for (const auto& item : products.AllItems)
        prices.push_back(item->ProductId() + " " + item->LocalizedPriceWithCurrency());
    return prices;
}

std::vector<std::string> Transactions(const std::vector<Purchase>& purchases) {
    std::vector<std::string> ids;
    for (const Purchase& purchase : purchases) ids.push_back(purchase.transactionIdentifier);
    return ids;
}

using IAPManagerTest = StoreTest;

TEST_F(IAPManagerTest, FetchesOncePerIntervalAndPricesEachPackWithItsOwnAnswer) {
    Start();
    EXPECT_EQ(store->initializations, 1);
    EXPECT_THAT(Prices(manager->Products),
                ElementsAre("DummyProduct2 $0.99", "DummyProduct $4.99", "DummyProduct3 $1.99",
                            "DummyProduct4 $99.99"));
    std::optional<Result> again;
    manager->FetchProducts([&](const Result& result, const ShopProducts&) { again = result; },
                           false);
    EXPECT_EQ(again, Result::Success);
    EXPECT_EQ(store->initializations, 1);

    // An answer for a product that the service does not sell sits before the others, and one of
    // the service's products gets no answer: each pack still shows its own price.
    bool isFetched = false;
    manager->FetchProducts([&](const Result&, const ShopProducts&) { isFetched = true; }, true);
    Await([&] {
        return manager->IsProductConsumable("DummyProduct") != IsIAPConsumableValue::IAPUnknown;
    });
    manager->ProductInfoRequestCallback(
        true, std::vector<ProductRequestResultInfo>{
                  {.productId = "Elsewhere", .localizedPriceWithCurrency = "$7"},
                  {.productId = "DummyProduct4", .localizedPriceWithCurrency = "$44"},
                  {.productId = "DummyProduct2", .localizedPriceWithCurrency = "$22"}});
    EXPECT_TRUE(isFetched);
    EXPECT_THAT(Prices(manager->Products), ElementsAre("DummyProduct4 $44", "DummyProduct2 $22"));
    Step(2);
}

TEST_F(IAPManagerTest, AFailedListLeavesTheProductsAndAFailedStoreEmptiesThem) {
    Start();
    const auto shown = Prices(manager->Products);
    const DateTime refresh = manager->LastRefresh;
    for (const Result& failure :
         {Result::TimedOut, Result::CouldNotConnectServer, Result::Failure}) {
        service->SetTestDownloadResult(failure);
        std::optional<Result> answer;
        manager->FetchProducts([&](const Result& result, const auto&) { answer = result; }, true);
        Await([&] { return answer.has_value(); });
        EXPECT_EQ(answer, failure);
        EXPECT_EQ(Prices(manager->Products), shown);
        EXPECT_EQ(manager->LastRefresh, refresh);
    }
    service->SetTestDownloadResult(Result::Success);

    // A store that answers with an empty list has answered; one that cannot start answers with no
    // list at all, and only that is told of.
    int toldOfNoList = 0;
    const int listener = Log::AddListener([&](LogLevel, std::string_view line) {
        if (line.starts_with("productInfo list was NULL")) ++toldOfNoList;
    });
    const auto fetch = [&](const std::function<void()>& answerInstead) {
        PassTime(TimeSpan::FromSeconds(1));
        std::optional<Result> answer;
        manager->FetchProducts([&](const Result& result, const auto&) { answer = result; }, true);
        if (answerInstead) {
            Await([&] {
                return manager->IsProductConsumable("DummyProduct") !=
                       IsIAPConsumableValue::IAPUnknown;
            });
            answerInstead();
        }
        Await([&] { return answer.has_value(); });
        EXPECT_EQ(answer, Result::Success);
        EXPECT_THAT(manager->Products.AllItems, IsEmpty());
        EXPECT_GT(manager->LastRefresh, refresh);
    };
    fetch([&] {
        manager->ProductInfoRequestCallback(false, std::vector<ProductRequestResultInfo>());
    });
    EXPECT_EQ(toldOfNoList, 0) << "an empty list is a list";
    Step(2);
    store->initializeFailure = StoreService::InitializationFailureReason::PurchasingUnavailable;
    fetch({});
    EXPECT_EQ(toldOfNoList, 1);
    Log::RemoveListener(listener);
}

/// A store that takes the request and never answers it.
class SilentStore final : public StoreService::IStorePurchaseService {
public:
    void Initialize(std::weak_ptr<StoreService::IStoreListener> listener,
                    StoreService::ConfigurationBuilder) override {
        heard = std::move(listener);
    }
    std::weak_ptr<StoreService::IStoreListener> heard;
};

TEST_F(IAPManagerTest, AStoreThatNeverAnswersEndsTheFetchAsOneThatCannotBeReached) {
    Start();
    const auto silent = std::make_shared<SilentStore>();
    StoreService::Install(silent);
    std::optional<Result> answer;
    manager->FetchProducts([&](const Result& result, const auto&) { answer = result; }, true);
    Step(static_cast<int>(IAPManager::STORE_ANSWER_TIMEOUT / 0.1f) - 10, 0.1);
    ASSERT_FALSE(silent->heard.expired());
    EXPECT_FALSE(answer);
    Step(20, 0.1);
    EXPECT_EQ(answer, Result::Success);
    EXPECT_THAT(manager->Products.AllItems, IsEmpty());

    // The answer that comes after all finds no one waiting.
    answer.reset();
    manager->ProductInfoRequestCallback(
        true, std::vector<ProductRequestResultInfo>{{.productId = "DummyProduct"}});
    EXPECT_FALSE(answer);
    EXPECT_THAT(manager->Products.AllItems, IsEmpty());
}

TEST_F(IAPManagerTest, ABoughtPackIsCreditedOnceAndItsCurrencyPending) {
    Start();
    const int goldBefore = Gold();
    const Answer bought = Buy("DummyProduct");
    ASSERT_EQ(bought.result, Result::Success);
    EXPECT_EQ(Gold(), goldBefore + 1000);
    EXPECT_EQ(PendingInApp(*bought.player, gold), 1000);
    EXPECT_THAT(manager->UnfinishedPurchases(), IsEmpty());
    EXPECT_THAT(store->pending, IsEmpty());
    ASSERT_EQ(store->completed.size(), 1u);
    EXPECT_EQ(EventSdk::attribution().recentEvents.back().name, "IAP: DummyProduct");
}

/// How a purchase ends when the store or the service fails, and what is left owing.
struct Case {
    const char* name;
    std::optional<Failure> storeFailure;
    bool isUnavailable = false;
    Result credit = Result::Success;
    Result expected;
    int errorCode;
    bool isOwed;
};

TEST_F(IAPManagerTest, EachFailureEndsThePurchaseOrLeavesItOwed) {
    const Result refused = Result::Failure.WithCode(IServerAdapter::STORE_PURCHASE_REFUSED);
    const Case cases[] = {
        {"cancelled", Failure::UserCancelled, false, Result::Success, Result::Failure, -1, false},
        {"declined", Failure::PaymentDeclined, false, Result::Success, Result::Failure, -1, false},
        {"not sold", std::nullopt, true, Result::Success, Result::Failure, -1, false},
        {"timed out", std::nullopt, false, Result::TimedOut, Result::TimedOut, 0, true},
        {"no connection", std::nullopt, false, Result::CouldNotConnectServer,
         Result::CouldNotConnectServer, 0, true},
        {"server error", std::nullopt, false, Result::Failure, Result::Failure, 6001, true},
        {"old app", std::nullopt, false, Result::UpdateTheApp, Result::UpdateTheApp, 6025, true},
        {"old server", std::nullopt, false, Result::ServerRunningOldVersion,
         Result::ServerRunningOldVersion, 6026, true},
        {"refused", std::nullopt, false, refused, Result::Failure,
         IServerAdapter::STORE_PURCHASE_REFUSED, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->catalogue = {Offer("DummyProduct2", 1)};
        store->catalogue[0].availableToPurchase = !c.isUnavailable;
        store->purchaseFailure = c.storeFailure;
        Start();
        const int goldBefore = Gold();
        service->SetTestDownloadResult(c.credit);
        const Answer answer = Buy("DummyProduct2");
        service->SetTestDownloadResult(Result::Success);

        EXPECT_EQ(answer.result, c.expected);
        EXPECT_EQ(answer.result->ErrorCode, c.errorCode);
        EXPECT_EQ(answer.player, nullptr);
        EXPECT_EQ(Gold(), goldBefore);
        EXPECT_EQ(manager->UnfinishedPurchases().size(), c.isOwed ? 1u : 0u);
        EXPECT_EQ(store->pending.size(), c.isOwed ? 1u : 0u);

        // What is owed is paid by the next purchase, which buys nothing new; what is not owed
        // keeps nothing from reaching the store.
        const int started = store->purchasesStarted;
        const Answer next = Buy("DummyProduct2");
        if (c.isOwed) {
            EXPECT_EQ(next.result, Result::Success);
            EXPECT_EQ(store->purchasesStarted, started);
            EXPECT_EQ(Gold(), goldBefore + 100);
            EXPECT_THAT(store->pending, IsEmpty());
        } else {
            EXPECT_EQ(store->purchasesStarted, started + (c.isUnavailable ? 0 : 1));
        }
    }
}

TEST_F(IAPManagerTest, AReportOfAnotherProductIsCreditedAsItselfAndNotAsTheOneAskedFor) {
    Start();
    const int goldBefore = Gold();
    const int tokensBefore = Tokens();
    const auto asked = BeginBuying("DummyProduct2");
    // Before the store answers, it delivers a purchase of another product, made elsewhere.
    manager->PurchaseRequestCallback("DummyProduct3", "elsewhere", "receipt", "",
                                     PurchaseResult::Completed);
    EXPECT_FALSE(asked->result);
    Await([&] { return asked->result.has_value(); });
    EXPECT_EQ(asked->result, Result::Success);
    EXPECT_EQ(Gold(), goldBefore + 100);
    EXPECT_EQ(Tokens(), tokensBefore);
    EXPECT_THAT(Transactions(manager->UnfinishedPurchases()), ElementsAre("elsewhere"));

    const Answer resolved = Resolve();
    EXPECT_EQ(resolved.result, Result::Success);
    EXPECT_EQ(Tokens(), tokensBefore + 111);
    EXPECT_EQ(PendingInApp(*resolved.player, tokens), 111);
}

TEST_F(IAPManagerTest, APurchaseThatTheShopDoesNotListIsStillCredited) {
    store->catalogue.erase(store->catalogue.begin() + 2);  // the store does not price the tokens
    Start();
    ASSERT_THAT(manager->Products.AllItems, testing::Not(IsEmpty()));
    const int tokensBefore = Tokens();
    manager->PurchaseRequestCallback("DummyProduct3", "unlisted", "receipt", "",
                                     PurchaseResult::Completed);
    const Answer resolved = Resolve();
    EXPECT_EQ(resolved.result, Result::Success);
    EXPECT_EQ(Tokens(), tokensBefore + 111);
    EXPECT_EQ(PendingInApp(*resolved.player, tokens), 0);
    EXPECT_THAT(manager->UnfinishedPurchases(), IsEmpty());
}

TEST_F(IAPManagerTest, AResolutionAddsUpThePendingRewardsOfEveryPayout) {
    Start();
    const Answer nothing = Resolve();
    EXPECT_EQ(nothing.result->ErrorCode, Result::PURCHASE_ERROR);
    EXPECT_TRUE(nothing.player);

    const int goldBefore = Gold();
    manager->PurchaseRequestCallback("DummyProduct2", "a", "r", "", PurchaseResult::Completed);
    manager->PurchaseRequestCallback("DummyProduct", "b", "r", "", PurchaseResult::Completed);
    manager->PurchaseRequestCallback("DummyProduct", "b", "r2", "", PurchaseResult::Completed);
    manager->PurchaseRequestCallback("DummyProduct", "c", "r", "", PurchaseResult::Canceled);
    EXPECT_THAT(Transactions(manager->UnfinishedPurchases()), ElementsAre("a", "b"));
    EXPECT_EQ(manager->UnfinishedPurchases()[1].receipt, "r2");

    const Answer resolved = Resolve();
    EXPECT_EQ(resolved.result, Result::Success);
    EXPECT_EQ(PendingInApp(*resolved.player, gold), 1100);
    EXPECT_EQ(Gold(), goldBefore + 1100);

    service->SetTestDownloadResult(Result::TimedOut);
    manager->PurchaseRequestCallback("DummyProduct2", "d", "r", "", PurchaseResult::Completed);
    EXPECT_EQ(Resolve().result, Result::Failure);
    EXPECT_THAT(Transactions(manager->UnfinishedPurchases()), ElementsAre("d"));
}

TEST_F(IAPManagerTest, TheStoresUnansweredReportsOnlyLog) {
    Start();
    ExpectError("[IAPManager] Unhandled callback: RestoreRequestFinishedCallback");
    manager->RestoreRequestFinishedCallback(RestoreFinishedResult::Completed);
    ExpectError("[IAPManager] Unhandled callback: ItemRefundedCallback");
    manager->ItemRefundedCallback("DummyProduct", "t", "");
    manager->ItemRestoredCallback("DummyProduct", "t", "");
    EXPECT_THAT(manager->UnfinishedPurchases(), IsEmpty());
}

}  // namespace
}  // namespace gorath
