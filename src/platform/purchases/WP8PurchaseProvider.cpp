/*
 * Turns the events of the Windows Phone purchase plugin into calls of the delegates bound to the
 * in-app manager. Init has to come first: it stores those delegates, subscribes to the plugin's
 * events and starts the plugin. Events about a single product meet in HandlePurchaseEnded, which
 * picks the refund, restore or purchase delegate. Query events go to the product-request delegate,
 * and the end of a licence restore to a delegate of its own.
 */
#include "platform/purchases/WP8PurchaseProvider.h"

#include "base/Log.h"
#include "base/Ref.h"
#include "base/reflect/Fields.h"
#include "foundation/SafeInvoke.h"
#include "platform/purchases/InappPurchaseManagerWP8.h"

namespace gorath {
namespace {

using ProductType = PurchasableProduct::PurchasableProductType;

// Failures and cancellations bring only an id. Wrapping it in a product lets them pass through
// HandlePurchaseEnded, which needs more than the id only for a completed consumable.
PurchasableProduct Unknown(const std::string& productId) {
    return {productId, "", "", "", "", ProductType::Unknown, false};
}

/// Joins the event with a handler that reaches the provider while it lives.
template <class... Args>
Action<> Subscribe(PluginEvent<Args...>& event, WP8PurchaseProvider* provider,
                   void (WP8PurchaseProvider::*handler)(Args...)) {
    const Ref<WP8PurchaseProvider> self = provider;
    const int id = event.Add([self, handler](Args... arguments) {
        if (self) ((*self).*handler)(arguments...);
    });
    // The event is captured by reference, so it must outlive this action. The events subscribed to
    // here belong to the manager that InappPurchaseManagerWP8::Instance() returns.
    return [&event, id] { event.Remove(id); };
}

}  // namespace

GORATH_REGISTER(WP8PurchaseProvider);

void WP8PurchaseProvider::Init(IInAppManager& inAppManager) {
    // Kept as a plain pointer without ownership; HandlePurchaseEnded reads through it later, so
    // the manager must outlive its use here.
    _inAppManager = &inAppManager;
    const InAppDelegates bound = InAppDelegates::BoundTo(inAppManager);
    _purchaseDelegate = bound.purchase;
    _itemRestoredDelegate = bound.itemRestored;
    _itemRefundedDelegate = bound.itemRefunded;
    _productRequestDelegate = bound.productRequest;
    _restorePurchaseFinishedDelegate = bound.restorePurchaseFinished;
    // A repeated Init reuses the object while it exists instead of creating another under the same
    // name.
    if (!_callbackGameObject) {
        _callbackGameObject = GameObject::Create(CALLBACK_RECEIVER_NAME);
        _callbackGameObject->KeepAcrossLoads();
        _callbackGameObject->AddComponent<WP8PurchaseProvider>();
    }
    InappPurchaseManagerWP8& manager = InappPurchaseManagerWP8::Instance();
    manager.SetDebugLogsEnabled(false);
    // Leaves the events of an earlier Init. Without this, the assignment below would lose the old
    // removal actions, and each event would reach its handler twice.
    Unsubscribe();
    using P = WP8PurchaseProvider;
    subscriptions = {
        Subscribe(manager.OnWP8ConsumablePurchaseSuccessful, this,
                  &P::callback_onWP8ConsumablePurchaseSuccessful),
        Subscribe(manager.OnWP8PurchaseLicenseActive, this,
                  &P::callback_onWP8PurchaseLicenseActive),
        Subscribe(manager.OnWP8PurchaseLicenseInactive, this,
                  &P::callback_onWP8PurchaseLicenseInactive),
        Subscribe(manager.OnWP8PurchaseFinished, this, &P::callback_onWP8PurchaseFinished),
        Subscribe(manager.OnWP8PurchaseFailed, this, &P::callback_onWP8PurchaseFailed),
        Subscribe(manager.OnWP8PurchaseCancelled, this, &P::callback_onWP8PurchaseCancelled),
        Subscribe(manager.OnWP8QuerySuccessful, this, &P::callback_onWP8QuerySuccessful),
        Subscribe(manager.OnWP8QueryFailed, this, &P::callback_onWP8QueryFailed),
    };
    // Started after the subscriptions are in place, so that events raised during the start are
    // heard too.
    manager.Init();
    // Success is reported as soon as the start returns. Whether the plugin is ready is a separate
    // question, which CanMakePurchases puts to the plugin.
    inAppManager.InitFinishedCallback(true);
}

void WP8PurchaseProvider::OnDestroy() {
    Unsubscribe();
}

void WP8PurchaseProvider::Unsubscribe() {
    // The member is emptied before the actions run, so calling this again, or before any Init,
    // removes nothing.
    for (const Action<>& leave : std::exchange(subscriptions, {})) leave();
}

bool WP8PurchaseProvider::CanMakePurchases() {
    return InappPurchaseManagerWP8::Instance().IsInitialized();
}

void WP8PurchaseProvider::RequestProductInfo(const std::vector<std::string>&) {
    InappPurchaseManagerWP8::Instance().QueryListProducts({});
}

bool WP8PurchaseProvider::StartPurchase(const std::string& productId) {
    return StartPurchase(productId, "");
}

bool WP8PurchaseProvider::StartPurchase(const std::string& productId, const std::string& cookie) {
    if (!cookie.empty())
        Log::Warning("[WP8PurchaseProvider] Cookies for the purchase is not supported for WP8.");
    InappPurchaseManagerWP8::Instance().BuyItem(productId);
    // True says only that the request was passed on. The outcome comes through the plugin's
    // events.
    return true;
}

// The ids are ignored, as licences are restored all together. True means that the restore was
// requested; its result goes to _restorePurchaseFinishedDelegate.
bool WP8PurchaseProvider::RestoreNonConsumablePurchases(const std::vector<std::string>&) {
    RestoreLicenses();
    return true;
}

void WP8PurchaseProvider::RestoreLicenses() {
    // The answer may come after the provider is destroyed, so the callback holds a Ref that it can
    // test, not a bare `this`.
    const Ref<WP8PurchaseProvider> self = this;
    InappPurchaseManagerWP8::Instance().RestoreProductLicenses([self](bool success) {
        if (!self) return;
        SafeInvoke(self->_restorePurchaseFinishedDelegate,
                   success ? RestoreFinishedResult::Completed : RestoreFinishedResult::Failed);
    });
}

// Restores and refunds leave early through their own delegates, because ToPurchaseResult would
// turn both into Failed. An active licence, for example, arrives as Restored, calls the restore
// delegate and returns, while Canceled goes on to the purchase delegate as
// PurchaseResult::Canceled. The empty strings fill arguments for which this provider has no value.
void WP8PurchaseProvider::HandlePurchaseEnded(const PurchasableProduct& product,
                                              InternalPurchaseResult internalResult) {
    const std::string& id = product.ProductId();
    if (internalResult == InternalPurchaseResult::Refunded)
        return SafeInvoke(_itemRefundedDelegate, id, std::string(), std::string());
    if (internalResult == InternalPurchaseResult::Restored)
        return SafeInvoke(_itemRestoredDelegate, id, std::string(), std::string());
    const PurchaseResult result = PurchaseResultExtension::ToPurchaseResult(internalResult);
    SafeInvoke(_purchaseDelegate, id, std::string(), std::string(), std::string(), result);
    // Fulfilment is reported after the purchase delegate has run, and only for a product known to
    // be consumable; NotConsumable and IAPUnknown are both left unreported.
    if (result == PurchaseResult::Completed && _inAppManager &&
        _inAppManager->IsProductConsumable(id) == IsIAPConsumableValue::Consumable) {
        InappPurchaseManagerWP8::Instance().ReportProductFulfillment(product);
    }
}

void WP8PurchaseProvider::callback_onWP8ConsumablePurchaseSuccessful(
    const PurchasableProduct& product) {
    HandlePurchaseEnded(product, InternalPurchaseResult::Completed);
}

void WP8PurchaseProvider::callback_onWP8PurchaseLicenseActive(const PurchasableProduct& product) {
    HandlePurchaseEnded(product, InternalPurchaseResult::Restored);
}

void WP8PurchaseProvider::callback_onWP8PurchaseLicenseInactive(const PurchasableProduct& product) {
    HandlePurchaseEnded(product, InternalPurchaseResult::Refunded);
}

void WP8PurchaseProvider::callback_onWP8PurchaseFinished() {
    // The event names no product, so the licences are restored instead. A purchase that ends this
    // way therefore also calls _restorePurchaseFinishedDelegate.
    RestoreLicenses();
}

void WP8PurchaseProvider::callback_onWP8PurchaseFailed(const std::string& productId,
                                                       const std::string&) {
    // The error text is dropped: the purchase delegate hears the id and Failed.
    HandlePurchaseEnded(Unknown(productId), InternalPurchaseResult::Failed);
}

void WP8PurchaseProvider::callback_onWP8PurchaseCancelled(const std::string& productId,
                                                          const std::string&) {
    HandlePurchaseEnded(Unknown(productId), InternalPurchaseResult::Canceled);
}

void WP8PurchaseProvider::callback_onWP8QuerySuccessful(
    const std::vector<PurchasableProduct>& list) {
    std::vector<ProductRequestResultInfo> infos;
    for (const PurchasableProduct& product : list) {
        // The one formatted price fills both price fields, so they are equal for this store.
        infos.push_back({.productId = product.ProductId(),
                         .localizedPrice = product.FormattedPrice(),
                         .title = product.Name(),
                         .description = product.Description(),
                         .localizedPriceWithCurrency = product.FormattedPrice()});
    }
    SafeInvoke(_productRequestDelegate, true, infos);
}

void WP8PurchaseProvider::callback_onWP8QueryFailed(const std::string&) {
    // Failure is told by the false flag with an empty list; a successful query that found nothing
    // has an empty list too, but true.
    SafeInvoke(_productRequestDelegate, false, std::vector<ProductRequestResultInfo>());
}

}  // namespace gorath
