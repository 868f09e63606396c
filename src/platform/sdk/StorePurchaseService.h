#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// The device's store, as the game sees it: products configured by id, a controller once the
/// store is ready, and a listener that hears of every purchase. Answers come later, on the main
/// thread. A purchase that the listener leaves pending is delivered again each time the store is
/// initialised, until the game confirms it.
namespace gorath::StoreService {

enum class ProductType { Consumable, NonConsumable };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
enum class PurchaseProcessingResult { Complete, Pending };

const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

struct StoreProduct {
    std::string id;
    double localizedPrice = 0;
    std::string localizedTitle;
    std::string localizedDescription;
    /// With the currency.
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;
    /// Empty until bought.
    std::string transactionID;
    std::string receipt;
};

struct ConfigurationBuilder {
    void AddProduct(std::string id, ProductType type) {
        products.emplace_back(std::move(id), type);
    }

    std::vector<std::pair<std::string, ProductType>> products;
};

class IStoreController {
public:
    virtual ~IStoreController() = default;

    /// The configured products that the store knows, in the order of the configuration.
    virtual const std::vector<StoreProduct>& products() const = 0;
    /// Null for an id that was not configured.
    virtual const StoreProduct* WithID(const std::string& id) const = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    /// Completes a purchase that the listener left pending, which consumes a consumable.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

/// What a particular store adds. Nothing of it is used.
class IStoreExtensionProvider {
public:
    virtual ~IStoreExtensionProvider() = default;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// `Complete` finishes the store's transaction at once; `Pending` waits for a confirmation.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    /// The controller stays valid until the next `Initialize`.
    virtual void OnInitialized(IStoreController& controller,
                               IStoreExtensionProvider& extensions) = 0;
};

class IStorePurchaseService {
public:
    virtual ~IStorePurchaseService() = default;

    /// The listener hears nothing more once it has gone.
    virtual void Initialize(std::weak_ptr<IStoreListener> listener,
                            ConfigurationBuilder configuration) = 0;
};

/// The installed store. On the desktop it is a `LocalStore` that sells nothing.
IStorePurchaseService& service();
void Install(std::shared_ptr<IStorePurchaseService> store);

}  // namespace gorath::StoreService
