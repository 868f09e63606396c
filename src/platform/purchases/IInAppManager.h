#pragma once

#include "base/Action.h"
#include "platform/purchases/Product.h"
#include "platform/purchases/PurchaseResult.h"

#include <optional>
#include <string>
#include <vector>

namespace gorath {

/// A store's answers to a product request. A store that failed before it could list anything
/// answers with no list at all, which is not the same as an empty one.
using ProductInfoList = std::optional<std::vector<ProductRequestResultInfo>>;

/// Hears a store provider's reports, always on the main thread.
class IInAppManager {
public:
    virtual ~IInAppManager() = default;

    virtual void InitFinishedCallback(bool success) = 0;
    virtual IsIAPConsumableValue IsProductConsumable(const std::string& productID) = 0;
    virtual void ProductInfoRequestCallback(bool success, const ProductInfoList& productInfo) = 0;
    /// `transactionIdBase64` is the store's receipt.
    virtual void PurchaseRequestCallback(const std::string& productId,
                                         const std::string& transactionId,
                                         const std::string& transactionIdBase64,
                                         const std::string& cookie, PurchaseResult result) = 0;
    virtual void ItemRestoredCallback(const std::string& productId,
                                      const std::string& transactionId,
                                      const std::string& cookie) = 0;
    virtual void RestoreRequestFinishedCallback(RestoreFinishedResult result) = 0;
    virtual void ItemRefundedCallback(const std::string& productid,
                                      const std::string& transactionid,
                                      const std::string& cookie) = 0;
};

// The same reports as callbacks, for a provider to hold.
using InitDelegate = Action<bool>;
using ProductInfoRequestDelegate = Action<bool, const ProductInfoList&>;
using PurchaseDelegate = Action<const std::string&, const std::string&, const std::string&,
                                const std::string&, PurchaseResult>;
using ItemRestoredDelegate = Action<const std::string&, const std::string&, const std::string&>;
using ItemRefundedDelegate = ItemRestoredDelegate;
using RestorePurchaseFinishedDelegate = Action<RestoreFinishedResult>;
using OnFinishPurchase = Action<const std::string&, const std::string&>;

/// One of each callback, each passing its report on to the manager, which outlives them.
struct InAppDelegates {
    static InAppDelegates BoundTo(IInAppManager& manager);

    InitDelegate init;
    ProductInfoRequestDelegate productRequest;
    PurchaseDelegate purchase;
    ItemRestoredDelegate itemRestored;
    ItemRefundedDelegate itemRefunded;
    RestorePurchaseFinishedDelegate restorePurchaseFinished;
};

}  // namespace gorath
