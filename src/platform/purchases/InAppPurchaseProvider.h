/*
 * Declares a facade that implements both sides of the purchase interfaces, so that it can be put
 * between a manager and a platform store without either noticing. The IPurchaseProvider methods
 * are called by the game's side and the IInAppManager methods by the store. Init has to come
 * first, since it connects the manager and starts the store, and requests are held back until the
 * store has reported success.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/purchases/IInAppManager.h"
#include "platform/purchases/IPurchaseProvider.h"
#include "platform/purchases/PurchaseResult.h"

namespace gorath {

/// The store of the platform that the game runs on, behind one facade that passes the store's
/// reports on and remembers its last product answer. The game does not use it.
class InAppPurchaseProvider final : public IPurchaseProvider, public IInAppManager {
public:
    /// Made on first use.
    static InAppPurchaseProvider& instance();
    // Does not create the facade, unlike instance().
    static bool isInstanced();

    // Public because std::make_unique has to reach it. An object built directly is separate from
    // the one instance() returns, with its own provider and state.
    InAppPurchaseProvider();
    ~InAppPurchaseProvider() override;

    IAPPluginInitializationState state() const { return _currentInitializationState; }

    void Init(IInAppManager& inAppManager) override;
    bool CanMakePurchases() override;
    void RequestProductInfo(const std::vector<std::string>& productIds) override;
    bool StartPurchase(const std::string& productId) override;
    bool StartPurchase(const std::string& productId, const std::string& cookie) override;
    void FinishPurchase(const std::string& productId, const std::string& transactionId) override;
    bool RestoreNonConsumablePurchases(const std::vector<std::string>& productIds) override;

    void InitFinishedCallback(bool success) override;
    IsIAPConsumableValue IsProductConsumable(const std::string& productID) override;
    void ProductInfoRequestCallback(bool success, const ProductInfoList& productInfo) override;
    void PurchaseRequestCallback(const std::string& productId, const std::string& transactionId,
                                 const std::string& transactionIdBase64, const std::string& cookie,
                                 PurchaseResult result) override;
    void ItemRestoredCallback(const std::string& productId, const std::string& transactionId,
                              const std::string& cookie) override;
    void RestoreRequestFinishedCallback(RestoreFinishedResult result) override;
    void ItemRefundedCallback(const std::string& productid, const std::string& transactionid,
                              const std::string& cookie) override;

    // Returns a copy, which the next product answer does not change.
    std::vector<ProductRequestResultInfo> GetLatestRequestedProductInfo() const {
        return _latestProductInfo;
    }
    /// The first kept answer for exactly that id.
    bool TryGetLatestRequestedProductInfoForProductId(const std::string& productId,
                                                      ProductRequestResultInfo& productInfo) const;

private:
    // Null on platforms without a store.
    std::unique_ptr<IPurchaseProvider> _provider;
    IAPPluginInitializationState _currentInitializationState =
        IAPPluginInitializationState::NotInitialized;
    // Not owned, and null until Init. The manager must live for as long as the store may still
    // report.
    IInAppManager* _inAppManager = nullptr;
    // The answer to the last product request, empty before the first one and after a failed one.
    std::vector<ProductRequestResultInfo> _latestProductInfo;
};

}  // namespace gorath
