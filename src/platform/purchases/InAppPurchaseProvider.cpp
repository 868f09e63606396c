/*
 * Stands between a manager and the store of the current platform, acting as provider to the one
 * and as manager to the other. Requests go down to the store only after Init has been answered
 * with success, and the store's reports come back up through the same object to the manager given
 * to Init. The initialization state decides which requests pass, and the last product answer is
 * kept on its way up. Purchases and restores that cannot pass are answered with a failure report
 * from within the call.
 */
#include "platform/purchases/InAppPurchaseProvider.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/scene/World.h"
#include "platform/purchases/EditorPurchaseProvider.h"
#include "platform/purchases/NativePurchaseProviders.h"
#include "platform/sdk/Platform.h"

namespace gorath {
namespace {

struct TheFacade {
    std::unique_ptr<InAppPurchaseProvider> facade;
};

// Null is a valid answer and means that there is no store to ask; CanMakePurchases then stays
// false. For iOS that is expected and is not logged.
std::unique_ptr<IPurchaseProvider> ProviderOfThisPlatform() {
    switch (Platform::current()) {
        case RuntimePlatform::MacOS:
        case RuntimePlatform::Windows: return std::make_unique<EditorPurchaseProvider>();
        case RuntimePlatform::Android: return std::make_unique<AndroidPurchaseProvider>();
        case RuntimePlatform::IOS: return nullptr;
        case RuntimePlatform::Linux:
        case RuntimePlatform::Other: break;
    }
    Log::Error("[InAppPurchaseProvider] There's no provider for the current platform.");
    return nullptr;
}

}  // namespace

InAppPurchaseProvider& InAppPurchaseProvider::instance() {
    // A reference to the slot itself, so the new facade is stored there and later calls find it.
    std::unique_ptr<InAppPurchaseProvider>& facade = World::Get<TheFacade>().facade;
    if (!facade) facade = std::make_unique<InAppPurchaseProvider>();
    return *facade;
}

bool InAppPurchaseProvider::isInstanced() {
    // Looks into the slot without filling it, so asking does not create a facade or a provider.
    return World::Get<TheFacade>().facade != nullptr;
}

InAppPurchaseProvider::InAppPurchaseProvider() : _provider(ProviderOfThisPlatform()) {}

InAppPurchaseProvider::~InAppPurchaseProvider() = default;

void InAppPurchaseProvider::Init(IInAppManager& inAppManager) {
    // A second call while the store is starting or running is ignored and the first manager stays.
    // After a failed start the state is NotInitialized again, so Init can be retried, with another
    // manager if need be.
    if (_currentInitializationState != IAPPluginInitializationState::NotInitialized) return;
    _inAppManager = &inAppManager;
    // Set before the provider is called, because it may answer at once. Set afterwards,
    // Initializing would overwrite a success that had already been reported.
    _currentInitializationState = IAPPluginInitializationState::Initializing;
    // The store is given the facade as its manager, so its reports pass through here first.
    if (_provider) _provider->Init(*this);
}

bool InAppPurchaseProvider::CanMakePurchases() {
    // The null test also covers the other methods, which use _provider without a test of their own
    // once this has returned true.
    return _currentInitializationState == IAPPluginInitializationState::InitializedSuccessfully &&
           _provider && _provider->CanMakePurchases();
}

void InAppPurchaseProvider::RequestProductInfo(const std::vector<std::string>& productIds) {
    // A request made too early is dropped without a report, so callers wait for
    // InitFinishedCallback first.
    if (!CanMakePurchases()) return;
    std::vector<std::string> unique;
    for (const std::string& id : productIds) {
        // Keeps the first of each id in the order given: a, b, a is asked for as a, b.
        if (std::ranges::find(unique, id) == unique.end()) unique.push_back(id);
    }
    _provider->RequestProductInfo(unique);
}

bool InAppPurchaseProvider::StartPurchase(const std::string& productId) {
    // The store is asked with the cookie too, left empty.
    if (CanMakePurchases()) return _provider->StartPurchase(productId, std::string());
    // The failure is reported before false is returned, so a caller hears of it twice, the first
    // time while still inside this call. IAPManager::Purchase allows for such a provider.
    PurchaseRequestCallback(productId, "", "", "", PurchaseResult::Failed);
    return false;
}

bool InAppPurchaseProvider::StartPurchase(const std::string& productId, const std::string& cookie) {
    if (CanMakePurchases()) return _provider->StartPurchase(productId, cookie);
    PurchaseRequestCallback(productId, "", "", cookie, PurchaseResult::Failed);
    return false;
}

void InAppPurchaseProvider::FinishPurchase(const std::string& productId,
                                           const std::string& transactionId) {
    if (CanMakePurchases()) _provider->FinishPurchase(productId, transactionId);
}

bool InAppPurchaseProvider::RestoreNonConsumablePurchases(
    const std::vector<std::string>& productIds) {
    if (CanMakePurchases()) return _provider->RestoreNonConsumablePurchases(productIds);
    RestoreRequestFinishedCallback(RestoreFinishedResult::Failed);
    return false;
}

void InAppPurchaseProvider::InitFinishedCallback(bool success) {
    // Updated before the report is passed on, so that the manager can ask for products from within
    // its own callback. A failure goes back to NotInitialized, which is what lets Init run again.
    _currentInitializationState = success ? IAPPluginInitializationState::InitializedSuccessfully
                                          : IAPPluginInitializationState::NotInitialized;
    if (_inAppManager) _inAppManager->InitFinishedCallback(success);
}

IsIAPConsumableValue InAppPurchaseProvider::IsProductConsumable(const std::string& productID) {
    return _inAppManager ? _inAppManager->IsProductConsumable(productID)
                         : IsIAPConsumableValue::IAPUnknown;
}

void InAppPurchaseProvider::ProductInfoRequestCallback(bool success,
                                                       const ProductInfoList& productInfo) {
    // Kept before the manager is told, so that it can look products up while handling the report.
    // A failed request empties the list rather than leaving older prices in it. The manager still
    // receives the original answer, in which no list and an empty list differ; in the kept copy
    // they look the same.
    _latestProductInfo = success ? productInfo.value_or(std::vector<ProductRequestResultInfo>())
                                 : std::vector<ProductRequestResultInfo>();
    if (_inAppManager) _inAppManager->ProductInfoRequestCallback(success, productInfo);
}

void InAppPurchaseProvider::PurchaseRequestCallback(const std::string& productId,
                                                    const std::string& transactionId,
                                                    const std::string& transactionIdBase64,
                                                    const std::string& cookie,
                                                    PurchaseResult result) {
    // There is no manager before Init, yet StartPurchase can already arrive here with its failure.
    // The false it returns is then the only answer.
    if (_inAppManager) {
        _inAppManager->PurchaseRequestCallback(productId, transactionId, transactionIdBase64,
                                               cookie, result);
    }
}

void InAppPurchaseProvider::ItemRestoredCallback(const std::string& productId,
                                                 const std::string& transactionId,
                                                 const std::string& cookie) {
    if (_inAppManager) _inAppManager->ItemRestoredCallback(productId, transactionId, cookie);
}

void InAppPurchaseProvider::RestoreRequestFinishedCallback(RestoreFinishedResult result) {
    if (_inAppManager) _inAppManager->RestoreRequestFinishedCallback(result);
}

void InAppPurchaseProvider::ItemRefundedCallback(const std::string& productid,
                                                 const std::string& transactionid,
                                                 const std::string& cookie) {
    if (_inAppManager) _inAppManager->ItemRefundedCallback(productid, transactionid, cookie);
}

bool InAppPurchaseProvider::TryGetLatestRequestedProductInfoForProductId(
    const std::string& productId, ProductRequestResultInfo& productInfo) const {
    const auto found =
        std::ranges::find(_latestProductInfo, productId, &ProductRequestResultInfo::productId);
    // On a miss the output is reset to a default entry, so the caller's earlier contents do not
    // survive either way.
    productInfo = found == _latestProductInfo.end() ? ProductRequestResultInfo{} : *found;
    return found != _latestProductInfo.end();
}

}  // namespace gorath
