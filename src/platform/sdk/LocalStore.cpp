/*
 * Plays a store's part from memory, giving its answers a frame after the call. Initialize matches
 * the configuration against the catalogue and, on success, hands the listener a Controller. A
 * purchase then runs from the controller through Buy and Process to the listener, and Complete
 * moves it from pending to completed. Queued answers hold the store and the listener weakly and do
 * nothing when either has gone.
 */
#include "platform/sdk/LocalStore.h"

#include <algorithm>

#include "base/Action.h"
#include "engine/scene/World.h"
#include "foundation/flow/CoroutineUtil.h"

namespace gorath::StoreService {
namespace {

// Takes the action by value so that the coroutine's frame owns it across the wait; a reference
// could dangle by the next frame.
Task NextFrameThen(Action<> action) {
    co_await NextFrame();
    action();
}

void Later(Action<> action) {
    CoroutineUtil::StartCoroutine(NextFrameThen(std::move(action)));
}

struct InstalledStore {
    std::shared_ptr<IStorePurchaseService> store = std::make_shared<LocalStore>();
};

}  // namespace

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: break;
    }
    return "Unknown";
}

IStorePurchaseService& service() {
    return *World::Get<InstalledStore>().store;
}

// Must not be given null, because service() dereferences the pointer unchecked.
void Install(std::shared_ptr<IStorePurchaseService> store) {
    World::Get<InstalledStore>().store = std::move(store);
}

// Points back to the store weakly: the store owns its controller, and a strong pointer would keep
// both alive for good.
class LocalStore::Controller final : public IStoreController {
public:
    Controller(std::weak_ptr<LocalStore> store, std::weak_ptr<IStoreListener> listener,
               std::vector<StoreProduct> products)
        : store(std::move(store)), listener(std::move(listener)), list(std::move(products)) {}

    const std::vector<StoreProduct>& products() const override { return list; }

    const StoreProduct* WithID(const std::string& id) const override {
        const auto found = std::ranges::find(list, id, &StoreProduct::id);
        return found == list.end() ? nullptr : &*found;
    }

    void InitiatePurchase(const StoreProduct& product) override {
        if (const auto owner = store.lock()) owner->Buy(listener, product);
    }

    // Goes by transactionID, so it needs the product that ProcessPurchase received; those in
    // products() have an empty one, which matches no purchase made by Buy.
    void ConfirmPendingPurchase(const StoreProduct& product) override {
        if (const auto owner = store.lock()) owner->Complete(product.transactionID);
    }

private:
    std::weak_ptr<LocalStore> store;
    std::weak_ptr<IStoreListener> listener;
    std::vector<StoreProduct> list;
};

void LocalStore::Initialize(std::weak_ptr<IStoreListener> listener,
                            ConfigurationBuilder configuration) {
    ++initializations;
    // As a device's store does: the controller of the last start is no longer to be used.
    controller.reset();
    std::vector<StoreProduct> products;
    for (const auto& [id, type] : configuration.products) {
        const auto offered = std::ranges::find(catalogue, id, &StoreProduct::id);
        if (offered == catalogue.end()) continue;
        StoreProduct product = *offered;
        product.transactionID.clear();
        product.receipt.clear();
        products.push_back(std::move(product));
    }
    // Settled now, so changing initializeFailure before the next frame does not alter this answer.
    // With no products and no failure set the reason is NoProductsAvailable; with no products and
    // AppNotKnown set it is AppNotKnown.
    const auto failure =
        products.empty()
            ? initializeFailure.value_or(InitializationFailureReason::NoProductsAvailable)
            : initializeFailure;
    Later([self = weak_from_this(), listener, failure, products] {
        const auto store = self.lock();
        const auto hearer = listener.lock();
        if (!store || !hearer) return;
        if (failure) return hearer->OnInitializeFailed(*failure);
        store->controller = std::make_shared<Controller>(self, listener, products);
        hearer->OnInitialized(*store->controller, store->extensions);
        // What was paid for before is owed still.
        for (const StoreProduct& purchase : std::vector(store->pending)) {
            if (const auto stillThere = listener.lock()) store->Process(*stillThere, purchase);
        }
    });
}

void LocalStore::Buy(std::weak_ptr<IStoreListener> listener, const StoreProduct& product) {
    ++purchasesStarted;
    // Copies the product, since the reference may lead into a controller's list that another
    // Initialize destroys before the next frame. Unlike initializeFailure, purchaseFailure is read
    // when the answer is due.
    Later([self = weak_from_this(), listener, product] {
        const auto store = self.lock();
        const auto hearer = listener.lock();
        if (!store || !hearer) return;
        if (store->purchaseFailure || !product.availableToPurchase) {
            const auto reason =
                store->purchaseFailure.value_or(PurchaseFailureReason::ProductUnavailable);
            return hearer->OnPurchaseFailed(product, reason);
        }
        StoreProduct purchase = product;
        purchase.transactionID = "LS." + std::to_string(store->nextTransaction++);
        purchase.receipt = "receipt of " + purchase.transactionID;
        // Stored before the listener hears of it, because Complete searches pending: in the other
        // order a purchase completed at once would not be found and would stay owed.
        store->pending.push_back(purchase);
        store->Process(*hearer, purchase);
    });
}

void LocalStore::Process(IStoreListener& listener, const StoreProduct& purchase) {
    if (listener.ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
        Complete(purchase.transactionID);
}

// An id that is not pending is ignored, so confirming the same purchase twice records it once.
void LocalStore::Complete(const std::string& transactionID) {
    const auto found = std::ranges::find(pending, transactionID, &StoreProduct::transactionID);
    if (found == pending.end()) return;
    completed.push_back(*found);
    pending.erase(found);
}

}  // namespace gorath::StoreService
