#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace gorath {

/// A product of the Windows Phone store plugin.
class PurchasableProduct {
public:
    enum class PurchasableProductType { Consumable, Durable, Unknown };

    PurchasableProduct(std::string productId, std::string description, std::string formattedPrice,
                       std::string imageUri, std::string name, PurchasableProductType productType,
                       bool isActive)
        : _productId(std::move(productId)),
          _description(std::move(description)),
          _formattedPrice(std::move(formattedPrice)),
          _imageUri(std::move(imageUri)),
          _name(std::move(name)),
          _productType(productType),
          _isActive(isActive) {}

    const std::string& ProductId() const { return _productId; }
    const std::string& Description() const { return _description; }
    const std::string& FormattedPrice() const { return _formattedPrice; }
    const std::string& Name() const { return _name; }

private:
    std::string _productId;
    std::string _description;
    std::string _formattedPrice;
    std::string _imageUri;
    std::string _name;
    // The plugin's record carries these, but nothing of ours reads them.
    [[maybe_unused]] PurchasableProductType _productType;
    [[maybe_unused]] bool _isActive;
};

/// An event that handlers may join and leave from any thread. Each change makes a new list under
/// the lock, so that a raise calls the list it took without holding the lock, and a handler may
/// join or leave the event while it is called. The swap is guarded by a lock rather than retried
/// with a compare-and-exchange: a list held by a shared pointer cannot be swapped that way without
/// the atomic shared pointer, which not every standard library offers, and the lock is held only
/// for the copy, never while a handler runs.
template <class... Args>
class PluginEvent {
public:
    using Handler = std::function<void(Args...)>;

    /// The number to leave with.
    int Add(Handler handler) {
        const std::lock_guard lock(_sync);
        const int id = _nextId++;
        auto changed = std::make_shared<List>(*_handlers);
        changed->emplace_back(id, std::move(handler));
        _handlers = std::move(changed);
        return id;
    }
    void Remove(int id) {
        const std::lock_guard lock(_sync);
        auto changed = std::make_shared<List>(*_handlers);
        std::erase_if(*changed, [id](const auto& e) { return e.first == id; });
        _handlers = std::move(changed);
    }
    /// What the plugin does when it has news.
    void Raise(Args... arguments) const {
        for (const auto& [id, handler] : *Current()) handler(arguments...);
    }
    std::size_t size() const { return Current()->size(); }

private:
    using List = std::vector<std::pair<int, Handler>>;

    std::shared_ptr<const List> Current() const {
        const std::lock_guard lock(_sync);
        return _handlers;
    }

    mutable std::mutex _sync;
    std::shared_ptr<const List> _handlers = std::make_shared<const List>();
    int _nextId = 1;
};

/// The Windows Phone store plugin's manager. Its store operations do nothing here: nothing raises
/// its events but a test. It notes what it was asked, for the tests.
class InappPurchaseManagerWP8 {
public:
    static InappPurchaseManagerWP8& Instance();

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }
    void SetDebugLogsEnabled(bool flag) { _debug = flag; }

    void QueryListProducts(const std::vector<std::string>& listIds);
    void BuyItem(const std::string& productId);
    void RestoreProductLicenses(std::function<void(bool)> onFinishHandler);
    void ReportProductFulfillment(const PurchasableProduct& product);

    PluginEvent<const PurchasableProduct&> OnWP8ConsumablePurchaseSuccessful;
    PluginEvent<const PurchasableProduct&> OnWP8PurchaseLicenseActive;
    PluginEvent<const PurchasableProduct&> OnWP8PurchaseLicenseInactive;
    PluginEvent<> OnWP8PurchaseFinished;
    PluginEvent<const std::string&, const std::string&> OnWP8PurchaseFailed;
    PluginEvent<const std::string&, const std::string&> OnWP8PurchaseCancelled;
    PluginEvent<const std::vector<PurchasableProduct>&> OnWP8QuerySuccessful;
    PluginEvent<const std::string&> OnWP8QueryFailed;

    /// What it was asked, oldest first, and the completion of the last restore.
    std::vector<std::string> requests;
    std::function<void(bool)> restoreHandler;

private:
    static std::mutex _sync;

    std::atomic<bool> _isInitialized = false;
    std::atomic<bool> _debug = false;
};

}  // namespace gorath
