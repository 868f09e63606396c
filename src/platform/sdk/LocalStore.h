#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/StorePurchaseService.h"

namespace gorath::StoreService {

/// A store that lives in the process, for the desktop and for tests. It sells what `catalogue`
/// lists, and fails as the two failure fields say; with none of the configured products it fails
/// to start. Each answer comes on the next frame.
///
/// Like a real store it keeps every purchase that the game has not confirmed, in `pending`, and
/// delivers those again after each `Initialize`.
class LocalStore final : public IStorePurchaseService,
                         public std::enable_shared_from_this<LocalStore> {
public:
    void Initialize(std::weak_ptr<IStoreListener> listener,
                    ConfigurationBuilder configuration) override;

    /// What it offers. Only id, prices, texts and availability are read.
    std::vector<StoreProduct> catalogue;
    /// While set, initialisations fail with it.
    std::optional<InitializationFailureReason> initializeFailure;
    /// While set, purchases fail with it.
    std::optional<PurchaseFailureReason> purchaseFailure;

    /// Paid, and not yet completed by the game. Oldest first.
    std::vector<StoreProduct> pending;
    /// Completed transactions, oldest first.
    std::vector<StoreProduct> completed;
    int initializations = 0;
    int purchasesStarted = 0;

private:
    class Controller;
    class NoExtensions : public IStoreExtensionProvider {};

    void Buy(std::weak_ptr<IStoreListener> listener, const StoreProduct& product);
    /// Hands the purchase to the listener, and completes it unless the listener holds it back.
    void Process(IStoreListener& listener, const StoreProduct& purchase);
    void Complete(const std::string& transactionID);

    std::shared_ptr<Controller> controller;
    NoExtensions extensions;
    int nextTransaction = 1;
};

}  // namespace gorath::StoreService
