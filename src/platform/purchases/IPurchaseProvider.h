#pragma once

#include <string>
#include <vector>

namespace gorath {

class IInAppManager;

/// A store. It answers through the manager given to `Init`, at once or later.
class IPurchaseProvider {
public:
    virtual ~IPurchaseProvider() = default;

    virtual void Init(IInAppManager& inAppManager) = 0;
    virtual bool CanMakePurchases() = 0;
    virtual void RequestProductInfo(const std::vector<std::string>& productIds) = 0;
    /// False when the purchase was not even started. The report hands `cookie` back.
    virtual bool StartPurchase(const std::string& productId) = 0;
    virtual bool StartPurchase(const std::string& productId, const std::string& cookie) = 0;
    /// Tells the store that the game is done with a transaction, which consumes a consumable.
    virtual void FinishPurchase(const std::string& productId, const std::string& transactionId) = 0;
    virtual bool RestoreNonConsumablePurchases(const std::vector<std::string>& productIds) = 0;
};

}  // namespace gorath
