#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Tracked.h"
#include "platform/purchases/IInAppManager.h"
#include "platform/purchases/IPurchaseProvider.h"
#include "platform/sdk/JavaBridge.h"

namespace gorath {

class PurchaseCallbackListener;

/// What the stores that are reached through a Java plugin share: the plugin, the object that hears
/// its messages, and the manager's callbacks.
class JavaPurchaseProvider : public IPurchaseProvider, public Tracked {
public:
    static constexpr const char* FINISHED_TRANSACTION_ID_PREFIX = "SHOULD_CONSUME_";
    static constexpr const char* SEPARATOR_CHAR = ";";
    /// The set of characters a plugin message splits at: the separator alone.
    static constexpr const char* SEPARATOR_FOR_STRING_SPLIT = SEPARATOR_CHAR;

    bool CanMakePurchases() final;

protected:
    /// `name` is the one that the log lines give.
    explicit JavaPurchaseProvider(const char* name) : name(name) {}

    /// Passes the plugin's list of products on, or logs a list that does not parse.
    void AnswerProductRequest(bool success, const std::string& message);
    void LogMalformed(const std::string& message) const;

    /// Points each of the callbacks below at the manager's matching operation.
    void BindDelegates(IInAppManager& inAppManager);

    InitDelegate _initDelegate;
    PurchaseDelegate _purchaseDelegate;
    ItemRestoredDelegate _itemRestoredDelegate;
    ItemRefundedDelegate _itemRefundedDelegate;
    ProductInfoRequestDelegate _productRequestDelegate;
    RestorePurchaseFinishedDelegate _restorePurchaseFinishedDelegate;
    std::unique_ptr<IJavaObject> _iabInstance;
    Ref<PurchaseCallbackListener> _callbackGameObject;

private:
    const char* name;
};

/// The Google Play store through the maker's Java billing plugin. The game does not use it.
///
/// A consumable that has been handed back for consumption is marked in the stored preferences
/// until the plugin confirms it, so that a report of it that comes again is only finished again.
class AndroidPurchaseProvider final : public JavaPurchaseProvider {
public:
    static constexpr const char* BRIDGE_DELEGATE_GAMEOBJECT_NAME = "AndroidPurchaseBridge_callback";
    static constexpr const char* JAVA_CLASS = "com.vexlo.androidiablibrary.IABBridge";

    AndroidPurchaseProvider() : JavaPurchaseProvider("AndroidPurchaseProvider") {}

    void Init(IInAppManager& inAppManager) override;
    void RequestProductInfo(const std::vector<std::string>& productIds) override;
    bool StartPurchase(const std::string& productId) override;
    bool StartPurchase(const std::string& productId, const std::string& cookie) override;
    void FinishPurchase(const std::string& productId, const std::string& transactionId) override;
    bool RestoreNonConsumablePurchases(const std::vector<std::string>& productIds) override;

private:
    void HandlePurchaseEnded(const std::string& message, InternalPurchaseResult internalResult);
    void HandlePurchaseFailed(const std::string& message);
    void HandleRestoreFinished(const std::string& message);
    void HandleConsumeFinished(const std::string& message);
    /// The ids, and whether each is consumable, as the plugin takes them.
    std::vector<JavaValue> ProductArguments(const std::vector<std::string>& productIds);

    IInAppManager* _inAppManager = nullptr;
};

/// The Amazon store through the maker's Java plugin. The game does not use it. Nothing of it runs
/// from frame to frame and its receiver is an object of its own, so it is a plain object like the
/// Google Play bridge rather than a component.
class KindlePurchaseProvider final : public JavaPurchaseProvider {
public:
    static constexpr const char* BRIDGE_DELEGATE_GAMEOBJECT_NAME = "KindleInAppCallback";
    static constexpr const char* JAVA_CLASS = "com.vexlo.kindleinapppurchase.KindleManager";

    KindlePurchaseProvider() : JavaPurchaseProvider("KindlePurchaseProvider") {}

    void Init(IInAppManager& inAppManager) override;
    void RequestProductInfo(const std::vector<std::string>& productIds) override;
    bool StartPurchase(const std::string& productId) override;
    bool StartPurchase(const std::string& productId, const std::string& cookie) override;
    void FinishPurchase(const std::string& productId, const std::string& transactionId) override;
    bool RestoreNonConsumablePurchases(const std::vector<std::string>& productIds) override;

private:
    void HandlePurchase(const std::string& message, PurchaseResult result);
    /// Product id and transaction id, or nothing for a malformed message.
    std::optional<std::pair<std::string, std::string>> Split(const std::string& message) const;
};

/// The plugins' list of products: a count, then id, price, title and description of each. Nothing
/// when the fields do not add up.
std::optional<std::vector<ProductRequestResultInfo>> ParseProductList(const std::string& message);

}  // namespace gorath
