/*
 * Creates the single manager on first use, under a lock, and turns each store operation into a
 * line of text appended to the request list; no store is contacted.
 */
#include "platform/purchases/InappPurchaseManagerWP8.h"

namespace gorath {

std::mutex InappPurchaseManagerWP8::_sync;

InappPurchaseManagerWP8& InappPurchaseManagerWP8::Instance() {
    static std::unique_ptr<InappPurchaseManagerWP8> _instance;
    const std::scoped_lock lock(_sync);
    if (!_instance) _instance = std::make_unique<InappPurchaseManagerWP8>();
    return *_instance;
}

void InappPurchaseManagerWP8::QueryListProducts(const std::vector<std::string>& listIds) {
    requests.push_back("QueryListProducts " + std::to_string(listIds.size()));
}

void InappPurchaseManagerWP8::BuyItem(const std::string& productId) {
    requests.push_back("BuyItem " + productId);
}

void InappPurchaseManagerWP8::RestoreProductLicenses(std::function<void(bool)> onFinishHandler) {
    requests.push_back("RestoreProductLicenses");
    // Only kept here, not called: whoever raises the answer calls it, and a later restore replaces
    // the handler of an earlier one.
    restoreHandler = std::move(onFinishHandler);
}

void InappPurchaseManagerWP8::ReportProductFulfillment(const PurchasableProduct& product) {
    requests.push_back("ReportProductFulfillment " + product.ProductId());
}

}  // namespace gorath
