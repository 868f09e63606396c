#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/purchases/IInAppManager.h"
#include "platform/purchases/IPurchaseProvider.h"

namespace gorath {

class PurchasableProduct;

/// The Windows Phone store, through the events of the maker's plugin. The game does not use it.
/// Its transactions have no ids.
class WP8PurchaseProvider : public Component, public IPurchaseProvider {
public:
    static constexpr const char* CALLBACK_RECEIVER_NAME = "WP8PurchaseBridgeReceiver";

    void Init(IInAppManager& inAppManager) override;
    bool CanMakePurchases() override;
    /// Asks for every product of the plugin, whatever the ids.
    void RequestProductInfo(const std::vector<std::string>& productIds) override;
    bool StartPurchase(const std::string& productId) override;
    bool StartPurchase(const std::string& productId, const std::string& cookie) override;
    void FinishPurchase(const std::string&, const std::string&) override {}
    bool RestoreNonConsumablePurchases(const std::vector<std::string>& productIds) override;

    void callback_onWP8ConsumablePurchaseSuccessful(const PurchasableProduct& product);
    void callback_onWP8PurchaseLicenseActive(const PurchasableProduct& product);
    void callback_onWP8PurchaseLicenseInactive(const PurchasableProduct& product);
    void callback_onWP8PurchaseFinished();
    void callback_onWP8PurchaseFailed(const std::string& productId, const std::string& error);
    void callback_onWP8PurchaseCancelled(const std::string& productId, const std::string& error);
    void callback_onWP8QuerySuccessful(const std::vector<PurchasableProduct>& list);
    void callback_onWP8QueryFailed(const std::string& error);

private:
    void OnDestroy() override;
    void HandlePurchaseEnded(const PurchasableProduct& product,
                             InternalPurchaseResult internalResult);
    void RestoreLicenses();
    void Unsubscribe();

    IInAppManager* _inAppManager = nullptr;
    PurchaseDelegate _purchaseDelegate;
    ItemRestoredDelegate _itemRestoredDelegate;
    ItemRefundedDelegate _itemRefundedDelegate;
    ProductInfoRequestDelegate _productRequestDelegate;
    RestorePurchaseFinishedDelegate _restorePurchaseFinishedDelegate;
    Ref<GameObject> _callbackGameObject;
    /// What to leave each of the plugin's events with.
    std::vector<Action<>> subscriptions;
};

}  // namespace gorath
