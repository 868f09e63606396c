#include "platform/purchases/MultiStorePurchaseProvider.h"

#include <set>

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/scene/World.h"
#include "foundation/SafeInvoke.h"
#include "platform/consent/ConsentManager.h"
#include "platform/sdk/EventSdk.h"
#include "platform/sdk/TargetedOffersSdk.h"

namespace gorath {
namespace {

using namespace StoreService;

bool TargetedOffersAllowed() {
    return ConsentManager::targetedOffersAllowed();
}

/// The transactions told to the SDKs already. The store delivers a pending purchase again on each
/// start, and a data reset makes a new provider, so this outlives every provider.
struct AnnouncedTransactions {
    std::set<std::string> ids;
};

}  // namespace

void MultiStorePurchaseProvider::Init(IInAppManager& inAppManager) {
    store = std::make_shared<Store>();
    store->onFinishPurchase = [this](const std::string& productId,
                                     const std::string& transactionId) {
        FinishPurchase(productId, transactionId);
    };
    store->inAppManager = &inAppManager;
    const InAppDelegates bound = InAppDelegates::BoundTo(inAppManager);
    store->productRequestDelegate = bound.productRequest;
    store->purchaseDelegate = bound.purchase;
    store->restorePurchaseFinishedDelegate = bound.restorePurchaseFinished;
    store->itemRestoredDelegate = bound.itemRestored;
    inAppManager.InitFinishedCallback(true);
}

void MultiStorePurchaseProvider::RequestProductInfo(const std::vector<std::string>& productIds) {
    ConfigurationBuilder configuration;
    for (const std::string& id : productIds) configuration.AddProduct(id, ProductType::Consumable);
    // The controller of the last start ends with this one; until the next is ready, none.
    store->storeController = nullptr;
    store->storeExtensionProvider = nullptr;
    service().Initialize(store, std::move(configuration));
    if (!TargetedOffersAllowed()) return;
    TargetedOffersSdk& offers = TargetedOffersSdk::instance();
    offers.Initialize(offers.StoreName(), !ConsentManager::idfaOrCrossPromotionAllowed());
}

bool MultiStorePurchaseProvider::StartPurchase(const std::string& productId) {
    return StartPurchase(productId, "");
}

bool MultiStorePurchaseProvider::StartPurchase(const std::string& productId, const std::string&) {
    IStoreController* controller = store ? store->storeController : nullptr;
    const StoreProduct* product = controller ? controller->WithID(productId) : nullptr;
    if (!product || !product->availableToPurchase) return false;
    controller->InitiatePurchase(*product);
    return true;
}

void MultiStorePurchaseProvider::FinishPurchase(const std::string& productId,
                                                const std::string& transactionId) {
    IStoreController* controller = store ? store->storeController : nullptr;
    // Without a controller the store delivers the purchase again when it starts, and the service
    // then refuses it as credited before, which finishes it.
    if (!controller || transactionId.empty()) return;
    StoreProduct purchase{.id = productId, .transactionID = transactionId};
    controller->ConfirmPendingPurchase(purchase);
}

void MultiStorePurchaseProvider::Store::OnInitializeFailed(InitializationFailureReason reason) {
    Log::Info(std::string("Store.OnInitializedFailed: ") + ToString(reason));
    SafeInvoke(productRequestDelegate, false, ProductInfoList());
}

PurchaseProcessingResult MultiStorePurchaseProvider::Store::ProcessPurchase(
    const StoreProduct& product) {
    if (World::Get<AnnouncedTransactions>().ids.insert(product.transactionID).second) {
        if (TargetedOffersAllowed()) {
            TargetedOffersSdk::instance().ReportPurchase(
                {product.id, static_cast<float>(product.localizedPrice), product.isoCurrencyCode,
                 product.transactionID, product.receipt});
        }
        EventSdk::attribution().LogEvent("IAP: " + product.id);
    }
    SafeInvoke(purchaseDelegate, product.id, product.transactionID, product.receipt, std::string(),
               PurchaseResult::Completed);
    // Completed only when the manager finishes it, after the service has credited it: completed at
    // once, a purchase whose credit fails would be consumed at the store and paid for in vain.
    return PurchaseProcessingResult::Pending;
}

void MultiStorePurchaseProvider::Store::OnPurchaseFailed(const StoreProduct& product,
                                                         PurchaseFailureReason reason) {
    Log::Info("Store.OnPurchaseFailed: product: " + product.id + " reason: " + ToString(reason));
    const std::string transactionId =
        product.transactionID.empty() ? "FAILED_" + product.id : product.transactionID;
    SafeInvoke(purchaseDelegate, product.id, transactionId, product.receipt, std::string(),
               PurchaseResult::Failed);
}

void MultiStorePurchaseProvider::Store::OnInitialized(IStoreController& controller,
                                                      IStoreExtensionProvider& extensions) {
    storeController = &controller;
    storeExtensionProvider = &extensions;
    std::vector<ProductRequestResultInfo> infos;
    for (const StoreProduct& product : controller.products()) {
        infos.push_back({.productId = product.id,
                         .localizedPrice = ToText(product.localizedPrice),
                         .title = product.localizedTitle,
                         .description = product.localizedDescription,
                         .localizedPriceWithCurrency = product.localizedPriceString});
    }
    SafeInvoke(productRequestDelegate, true, infos);
}

}  // namespace gorath
