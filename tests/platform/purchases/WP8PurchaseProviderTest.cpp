/*
 * Checks the provider that sits between the game and the WP8 purchase plugin, in both directions.
 * Calls on the provider show up as text in the plugin's `requests`, and events raised on the
 * plugin show up as lines in `reports`. The plugin is one shared instance, so its requests and
 * handlers outlast a single test unless they are taken or removed. No step is needed between
 * raising an event and reading its report.
 */
#include "platform/purchases/WP8PurchaseProvider.h"

#include <gmock/gmock.h>

#include <thread>

#include "base/Log.h"
#include "platform/purchases/InappPurchaseManagerWP8.h"
#include "platform/purchases/ProviderReports.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = PurchasableProduct::PurchasableProductType;

class WP8PurchaseProviderTest : public WorldTest {
protected:
    WP8PurchaseProviderTest() {
        provider = Spawn<WP8PurchaseProvider>();
        provider->Init(reports);
    }

    static PurchasableProduct Product(std::string id) {
        return {std::move(id), "Gold for you", "$1", "", "Gold", Type::Consumable, true};
    }
    std::vector<std::string> Reports() { return std::exchange(reports.lines, {}); }
    // Empties the shared plugin's list as well, since leftovers would show up in the next
    // expectation or the next test.
    static std::vector<std::string> Requests() { return std::exchange(manager().requests, {}); }
    static InappPurchaseManagerWP8& manager() { return InappPurchaseManagerWP8::Instance(); }

    ProviderReports reports;
    Ref<WP8PurchaseProvider> provider;
};

TEST_F(WP8PurchaseProviderTest, AsksThePluginAndHearsItsEvents) {
    EXPECT_THAT(Reports(), ElementsAre("init: ok"));
    EXPECT_TRUE(provider->CanMakePurchases());
    provider->RequestProductInfo({"a", "b"});
    EXPECT_TRUE(provider->StartPurchase("gold"));
    EXPECT_TRUE(provider->RestoreNonConsumablePurchases({"a"}));
    // The ids given to the query and to the restore do not reach the plugin; only the purchase
    // names its product.
    EXPECT_THAT(Requests(),
                ElementsAre("QueryListProducts 0", "BuyItem gold", "RestoreProductLicenses"));
    // The restore request left this handler with the plugin. Calling it with false gives the first
    // line expected below.
    manager().restoreHandler(false);

    manager().OnWP8QuerySuccessful.Raise({Product("gold"), Product("durable")});
    manager().OnWP8QueryFailed.Raise("offline");
    manager().OnWP8ConsumablePurchaseSuccessful.Raise(Product("gold"));
    // Raised as a consumable purchase too, but the manager answers that ids beginning with
    // "durable" are not consumable. The purchase is reported, and no fulfillment is requested for
    // it.
    manager().OnWP8ConsumablePurchaseSuccessful.Raise(Product("durable"));
    manager().OnWP8PurchaseLicenseActive.Raise(Product("durable"));
    manager().OnWP8PurchaseLicenseInactive.Raise(Product("durable"));
    manager().OnWP8PurchaseFailed.Raise("gold", "error");
    manager().OnWP8PurchaseCancelled.Raise("gold", "error");
    EXPECT_THAT(
        Reports(),
        ElementsAre("restore finished: Failed", "products: ok gold=$1 durable=$1",
                    "products: failed", "purchase: gold    Completed",
                    "purchase: durable    Completed", "restored: durable  ", "refunded: durable",
                    "purchase: gold    Failed", "purchase: gold    Canceled"));
    // Only the consumable's purchase is fulfilled, once.
    EXPECT_THAT(Requests(), ElementsAre("ReportProductFulfillment gold"));

    // The event alone reports nothing. It makes the provider ask for the licenses again, and the
    // report comes once the restore handler is called.
    manager().OnWP8PurchaseFinished.Raise();
    EXPECT_THAT(Requests(), ElementsAre("RestoreProductLicenses"));
    manager().restoreHandler(true);
    EXPECT_THAT(Reports(), ElementsAre("restore finished: Completed"));
}

TEST_F(WP8PurchaseProviderTest, OnlyAPurchaseWithACookieWarnsThatCookiesAreNotKept) {
    for (const std::string cookie : {"", "basket 7"}) {
        std::vector<std::string> warnings;
        const int listener = Log::AddListener([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
        EXPECT_TRUE(cookie.empty() ? provider->StartPurchase("gold")
                                   : provider->StartPurchase("gold", cookie));
        // The listener holds a reference to `warnings`, which ends with this round, so it must be
        // removed before then.
        Log::RemoveListener(listener);
        if (cookie.empty()) {
            EXPECT_THAT(warnings, IsEmpty());
        } else {
            EXPECT_THAT(warnings, ElementsAre("[WP8PurchaseProvider] Cookies for the purchase is "
                                              "not supported for WP8."));
        }
        EXPECT_THAT(Requests(), ElementsAre("BuyItem gold")) << "bought all the same";
    }
}

TEST_F(WP8PurchaseProviderTest, AGoneProviderHearsNothingAndHandlersComeAndGoFromAnyThread) {
    Destroy(provider->gameObject());
    // The step lets the destruction run before the event is raised. A handler left behind would
    // then be called for a provider that is gone.
    Step();
    manager().OnWP8QueryFailed.Raise("offline");
    // "init: ok" is still here because this test has not taken the reports yet; a second line
    // would mean that the event was heard.
    EXPECT_THAT(Reports(), ElementsAre("init: ok"));

    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) {
                // Ids must be unique across the threads, or one thread would remove another's
                // handler. The final size of 0 also needs the destroyed provider's own handler to
                // be gone.
                const int id = manager().OnWP8QueryFailed.Add([](const std::string&) {});
                manager().OnWP8QueryFailed.Remove(id);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(manager().OnWP8QueryFailed.size(), 0u);
}

}  // namespace
}  // namespace gorath
