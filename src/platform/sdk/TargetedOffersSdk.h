#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gorath {

/// The SDK that shapes offers to what a player buys. As it stands it is the desktop's, which sends
/// nothing and only remembers what it was told. A platform that has a real one installs a class
/// derived from this.
class TargetedOffersSdk {
public:
    struct Purchase {
        std::string productId;
        float price = 0;
        std::string currencyCode;
        std::string transactionId;
        std::string receipt;
    };

    static TargetedOffersSdk& instance();
    static void Install(std::unique_ptr<TargetedOffersSdk> sdk);

    virtual ~TargetedOffersSdk() = default;

    /// The name under which the SDK knows the store that it is on.
    virtual std::string StoreName() const { return "LocalStore"; }
    virtual void Initialize(const std::string& storeName, bool nonPersonalised);
    virtual void ReportPurchase(Purchase purchase);

    int initializations = 0;
    bool isNonPersonalised = false;
    std::vector<Purchase> reportedPurchases;
};

}  // namespace gorath
