#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/purchases/IInAppManager.h"
#include "platform/purchases/IPurchaseProvider.h"
#include "platform/sdk/StorePurchaseService.h"

namespace gorath {

/// The device's store, through the installed store purchase service. Every product is configured
/// as a consumable, and the store starts on the first product request.
///
/// A bought purchase is left pending at the store until the manager finishes it, which it does
/// once the game service has credited it: until then the store delivers it again on each start.
class MultiStorePurchaseProvider final : public IPurchaseProvider {
public:
    /// Hears the store, and reports to the manager.
    class Store final : public StoreService::IStoreListener {
    public:
        void OnInitializeFailed(StoreService::InitializationFailureReason reason) override;
        StoreService::PurchaseProcessingResult ProcessPurchase(
            const StoreService::StoreProduct& product) override;
        void OnPurchaseFailed(const StoreService::StoreProduct& product,
                              StoreService::PurchaseFailureReason reason) override;
        void OnInitialized(StoreService::IStoreController& controller,
                           StoreService::IStoreExtensionProvider& extensions) override;

        StoreService::IStoreController* storeController = nullptr;
        StoreService::IStoreExtensionProvider* storeExtensionProvider = nullptr;
        IInAppManager* inAppManager = nullptr;
        ProductInfoRequestDelegate productRequestDelegate;
        ItemRestoredDelegate itemRestoredDelegate;
        RestorePurchaseFinishedDelegate restorePurchaseFinishedDelegate;
        PurchaseDelegate purchaseDelegate;
        OnFinishPurchase onFinishPurchase;
    };

    void Init(IInAppManager& inAppManager) override;
    bool CanMakePurchases() override { return true; }
    /// Starts the store anew, with these products. No purchase starts until the store is ready
    /// again, since the controller of its last start ends here.
    void RequestProductInfo(const std::vector<std::string>& productIds) override;
    bool StartPurchase(const std::string& productId) override;
    bool StartPurchase(const std::string& productId, const std::string& cookie) override;
    /// Completes the store's transaction, which consumes the product.
    void FinishPurchase(const std::string& productId, const std::string& transactionId) override;
    /// The store restores nothing: no report follows.
    bool RestoreNonConsumablePurchases(const std::vector<std::string>&) override { return true; }

    std::shared_ptr<Store> store;
};

}  // namespace gorath
