/*
 * Checks how a product is read from JSON and how a store's internal result becomes the one the
 * game sees. Each test walks a table of cases and names the failing input.
 */
#include <gtest/gtest.h>

#include "platform/purchases/Product.h"
#include "platform/purchases/PurchaseResult.h"
#include "service/GorathJsonSerializer.h"

namespace gorath {
namespace {

TEST(PurchaseRecordsTest, AProductIsConsumableForAnyNonZeroFlagAndHeroZeroByDefault) {
    const struct {
        const char* json;
        bool consumable;
    } cases[] = {{R"({"is_consumable": 2})", true},
                 {R"({"is_consumable": 1})", true},
                 {R"({"is_consumable": 0})", false},
                 {"{}", false}};
    for (const auto& c : cases) {
        const auto product = GorathJsonSerializer::DeserializeObject<Product>(c.json);
        EXPECT_EQ(product.isConsumable(), c.consumable) << c.json;
        EXPECT_EQ(product.gorathIdentifier, 0) << c.json;
    }
}

TEST(PurchaseRecordsTest, AStoreResultWithoutACounterpartCountsAsAFailure) {
    using In = InternalPurchaseResult;
    using Out = PurchaseResult;
    // The last three inputs must fall to `Failed`, so that a value without a match, such as the
    // number 99, is never taken for a completed purchase.
    const std::pair<In, Out> cases[] = {{In::Completed, Out::Completed},
                                        {In::Failed, Out::Failed},
                                        {In::Canceled, Out::Canceled},
                                        {In::AlreadyOwned, Out::AlreadyOwned},
                                        {In::ItemUnavailable, Out::ItemUnavailable},
                                        {In::Restored, Out::Failed},
                                        {In::Refunded, Out::Failed},
                                        {static_cast<In>(99), Out::Failed}};
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(PurchaseResultExtension::ToPurchaseResult(in), out) << static_cast<int>(in);
    }
}

}  // namespace
}  // namespace gorath
