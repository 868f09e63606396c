/*
 * Carries purchases between the in-app manager and two Java billing plugins. Calls go out by
 * method name on the plugin object; answers come back as text to a receiver object, whose handlers
 * split the text and call the delegates bound to the manager. Init has to run before the other
 * operations, since it creates the plugin object and binds the delegates. The Android provider
 * also keeps a marker in the preferences for each consumable being finished, which links
 * FinishPurchase, later purchase reports and the plugin's consume confirmation. The Kindle
 * provider stores nothing between messages.
 */
#include "platform/purchases/NativePurchaseProviders.h"

#include <algorithm>
#include <cctype>

#include "base/Log.h"
#include "base/text/Parse.h"
#include "base/text/Str.h"
#include "engine/storage/Preferences.h"
#include "foundation/SafeInvoke.h"
#include "platform/device/PluginUtil.h"
#include "platform/purchases/PurchaseCallbackListener.h"
#include "platform/sdk/Platform.h"

namespace gorath {
namespace {

using Android = AndroidPurchaseProviderCallbackListener;
using Kindle = KindlePurchaseProviderCallbackListener;

// The preferences key for a transaction: T1 gives SHOULD_CONSUME_T1. Setting, looking up and
// deleting the marker all build the key here, so they cannot drift apart. Markers already stored
// on devices are found only while the prefix stays the same.
std::string ConsumeMarker(const std::string& transactionId) {
    return AndroidPurchaseProvider::FINISHED_TRANSACTION_ID_PREFIX + transactionId;
}

/// The plugin's numbers for how a purchase failed.
InternalPurchaseResult FailureOf(const std::string& code) {
    const std::optional<int> number = TryParse<int>(code);
    // The range is checked before the cast so that no number outside 0 to 4 becomes an enum value:
    // "4" is cast as it is, while "5", "-1" or text that is no number gives Failed.
    if (!number || *number < 0 || *number > 4) return InternalPurchaseResult::Failed;
    return static_cast<InternalPurchaseResult>(*number);
}

/// Creates the object that receives the plugin's messages, with one handler per message.
template <class Listener, class Provider>
Ref<PurchaseCallbackListener> CreateReceiver(const char* name, Provider* provider,
                                             void (*handle)(Provider&, std::size_t,
                                                            const std::string&)) {
    const Ref<Listener> listener = PluginUtil::CreateBridgeObject<Listener>(name, true);
    std::vector<PurchaseCallbackListener::Handler> handlers;
    // The handlers share this reference and test it at each call, so a message that comes when it
    // is empty is dropped.
    const Ref<Provider> self = provider;
    // Each handler passes on its own index, which the providers compare with the listener's
    // enumerators. The enumerators must therefore number the messages in the order of the
    // listener's message list.
    for (std::size_t message = 0; message < Listener::messages.size(); ++message) {
        handlers.push_back([self, message, handle](const std::string& text) {
            if (self) handle(*self, message, text);
        });
    }
    listener->Setup(std::move(handlers));
    return listener;
}

}  // namespace

std::optional<std::vector<ProductRequestResultInfo>> ParseProductList(const std::string& message) {
    const std::vector<std::string> fields = Str::Split(message, ";");
    const std::optional<int> count = TryParse<int>(fields.front());
    // A negative count is refused before the cast, which would turn it into a huge unsigned
    // number. "1;gold;0.99;Gold;Pile" has 1 * 4 + 1 = 5 fields and passes; one more semicolon
    // inside a title makes 6, and the whole list is refused. A lone "0" is a valid, empty list.
    if (!count || *count < 0 || fields.size() != static_cast<std::size_t>(*count) * 4 + 1)
        return std::nullopt;
    std::vector<ProductRequestResultInfo> infos;
    for (std::size_t i = 1; i < fields.size(); i += 4) {
        // The message holds one price text per product, so it fills both the plain price and the
        // price with currency.
        infos.push_back({.productId = fields[i],
                         .localizedPrice = fields[i + 1],
                         .title = fields[i + 2],
                         .description = fields[i + 3],
                         .localizedPriceWithCurrency = fields[i + 1]});
    }
    return infos;
}

bool JavaPurchaseProvider::CanMakePurchases() {
    // Asks the plugin object, which exists only once Init has run.
    return JavaCast<bool>(_iabInstance->Call("isIabPossible"));
}

void JavaPurchaseProvider::AnswerProductRequest(bool success, const std::string& message) {
    // The text of a failure is not parsed: the manager just gets false and an empty list.
    if (!success)
        return SafeInvoke(_productRequestDelegate, false, std::vector<ProductRequestResultInfo>());
    if (const auto infos = ParseProductList(message))
        return SafeInvoke(_productRequestDelegate, true, *infos);
    LogMalformed(message);
}

void JavaPurchaseProvider::BindDelegates(IInAppManager& inAppManager) {
    // Handlers read these members when a message arrives, so running Init again with another
    // manager redirects later messages without a new receiver.
    InAppDelegates bound = InAppDelegates::BoundTo(inAppManager);
    _initDelegate = std::move(bound.init);
    _purchaseDelegate = std::move(bound.purchase);
    _itemRestoredDelegate = std::move(bound.itemRestored);
    _itemRefundedDelegate = std::move(bound.itemRefunded);
    _productRequestDelegate = std::move(bound.productRequest);
    _restorePurchaseFinishedDelegate = std::move(bound.restorePurchaseFinished);
}

void JavaPurchaseProvider::LogMalformed(const std::string& message) const {
    Log::Error("[" + std::string(name) + "] " + name +
               " ERROR: Malformed message from native code: " + message);
}

void AndroidPurchaseProvider::Init(IInAppManager& inAppManager) {
    _inAppManager = &inAppManager;
    BindDelegates(inAppManager);
    // The plugin object and the receiver are each created once and kept when Init runs again; the
    // fields below are set every time.
    if (!_iabInstance) _iabInstance = Platform::java()->New(JAVA_CLASS);
    _iabInstance->SetField("debugLogsEnabled", false);
    _iabInstance->SetField("shouldAutorestoreOnProductRequest", false);
    if (!_callbackGameObject) {
        // Captures nothing, so the unary plus below can turn it into the plain function pointer
        // that CreateReceiver takes. Written inside the member function, it may still reach the
        // provider's private handlers through self.
        const auto handle = [](AndroidPurchaseProvider& self, std::size_t message,
                               const std::string& text) {
            switch (message) {
                case Android::InitSuccessful: return SafeInvoke(self._initDelegate, true);
                case Android::InitFailed: return SafeInvoke(self._initDelegate, false);
                case Android::ProductRequestSuccessful:
                    return self.AnswerProductRequest(true, text);
                case Android::ProductRequestFailed: return self.AnswerProductRequest(false, text);
                case Android::PurchasePurchased:
                    return self.HandlePurchaseEnded(text, InternalPurchaseResult::Completed);
                case Android::PurchaseRestored:
                    return self.HandlePurchaseEnded(text, InternalPurchaseResult::Restored);
                case Android::PurchaseRefunded:
                    return self.HandlePurchaseEnded(text, InternalPurchaseResult::Refunded);
                case Android::PurchaseFailed: return self.HandlePurchaseFailed(text);
                case Android::RestoreFinished: return self.HandleRestoreFinished(text);
                case Android::ConsumeFinished: return self.HandleConsumeFinished(text);
            }
        };
        _callbackGameObject =
            CreateReceiver<Android>(BRIDGE_DELEGATE_GAMEOBJECT_NAME, this, +handle);
    }
    // Comes last: the plugin answers with InitSuccessful or InitFailed, and by then the receiver
    // and the delegates must be in place.
    _iabInstance->Call("init");
}

void AndroidPurchaseProvider::RequestProductInfo(const std::vector<std::string>& productIds) {
    for (const std::string& id : productIds) {
        // Uppercase letters are only logged; the id is still sent below. The character is taken as
        // unsigned because isupper is undefined for negative values.
        if (std::ranges::none_of(id, [](unsigned char c) { return std::isupper(c); })) continue;
        Log::Error("[AndroidPurchaseProvider] The product id: " + id +
                   " contains uppercase letters. This is an error, as it will not be accepted by "
                   "Google Play!");
    }
    _iabInstance->Call("requestProductInfo", ProductArguments(productIds));
}

bool AndroidPurchaseProvider::StartPurchase(const std::string& productId) {
    return JavaCast<bool>(_iabInstance->Call("startPurchase", {productId}));
}

bool AndroidPurchaseProvider::StartPurchase(const std::string& productId,
                                            const std::string& cookie) {
    return JavaCast<bool>(_iabInstance->Call("startPurchase", {productId, cookie}));
}

void AndroidPurchaseProvider::FinishPurchase(const std::string& productId,
                                             const std::string& transactionId) {
    const bool isConsumable =
        _inAppManager->IsProductConsumable(productId) == IsIAPConsumableValue::Consumable;
    // An empty transaction id gets no marker, since its key would be the bare prefix, shared by
    // every purchase without an id.
    if (isConsumable && !transactionId.empty()) {
        // Saved before the plugin is called, so that if the game ends before the consumption is
        // confirmed, the next report of this transaction finds the marker and is finished again,
        // not credited twice.
        Preferences::SetString(ConsumeMarker(transactionId), productId);
        Preferences::Save();
    }
    _iabInstance->Call("finishPurchase", {productId, transactionId});
}

bool AndroidPurchaseProvider::RestoreNonConsumablePurchases(
    const std::vector<std::string>& productIds) {
    return JavaCast<bool>(
        _iabInstance->Call("restoreNonConsumablePurchases", ProductArguments(productIds)));
}

std::vector<JavaValue> AndroidPurchaseProvider::ProductArguments(
    const std::vector<std::string>& productIds) {
    // With gold consumable and noads not, the arguments are "gold;noads" and "True;False;". The
    // flags stand in the order of the ids, and each one ends with a semicolon, the last included.
    // Any kind other than Consumable is sent as False.
    std::string consumables;
    for (const std::string& id : productIds) {
        const bool isConsumable =
            _inAppManager->IsProductConsumable(id) == IsIAPConsumableValue::Consumable;
        consumables += isConsumable ? "True;" : "False;";
    }
    return {Str::Join(productIds, ";"), consumables};
}

void AndroidPurchaseProvider::HandlePurchaseEnded(const std::string& message,
                                                  InternalPurchaseResult internalResult) {
    const std::vector<std::string> fields = Str::Split(message, SEPARATOR_FOR_STRING_SPLIT);
    // Exactly five fields must be there before they are read by index; the receipt is the last.
    if (fields.size() != 5) return LogMalformed(message);
    const std::string &productId = fields[0], &transactionId = fields[1], &cookie = fields[3],
                      &receipt = fields[4];
    // Restored and refunded items leave before the marker is looked up, so a stored marker never
    // holds these reports back.
    if (internalResult == InternalPurchaseResult::Restored)
        return SafeInvoke(_itemRestoredDelegate, productId, transactionId, cookie);
    if (internalResult == InternalPurchaseResult::Refunded)
        return SafeInvoke(_itemRefundedDelegate, productId, transactionId, cookie);

    // Handed back for consumption already: the plugin only has to be told again.
    const IsIAPConsumableValue kind = _inAppManager->IsProductConsumable(productId);
    // Wider than the test in FinishPurchase: only a product known as NotConsumable skips the
    // lookup, so a marker still counts when the manager cannot tell the kind. Failure reports pass
    // through here too.
    if (kind != IsIAPConsumableValue::NotConsumable &&
        Preferences::HasKey(ConsumeMarker(transactionId))) {
        return FinishPurchase(productId, transactionId);
    }
    SafeInvoke(_purchaseDelegate, productId, transactionId, receipt, cookie,
               PurchaseResultExtension::ToPurchaseResult(internalResult));
}

void AndroidPurchaseProvider::HandlePurchaseFailed(const std::string& message) {
    std::vector<std::string> fields = Str::Split(message, SEPARATOR_FOR_STRING_SPLIT);
    // A failure may carry its code as a sixth field. "gold;T1;x;c;r;3" gives code 3 and goes on as
    // "gold;T1;x;c;r", the five fields HandlePurchaseEnded expects. Without a code the result is
    // plain Failed, and any other field count is logged there as malformed.
    if (fields.size() != 6) return HandlePurchaseEnded(message, InternalPurchaseResult::Failed);
    const InternalPurchaseResult result = FailureOf(fields.back());
    fields.pop_back();
    HandlePurchaseEnded(Str::Join(fields, SEPARATOR_CHAR), result);
}

void AndroidPurchaseProvider::HandleRestoreFinished(const std::string& message) {
    const std::optional<int> number = TryParse<int>(message);
    // An empty optional equals no number, so unreadable text stays Failed, like every number
    // except 1 and 2.
    RestoreFinishedResult result = RestoreFinishedResult::Failed;
    if (number == 1) result = RestoreFinishedResult::NothingToRestore;
    if (number == 2) result = RestoreFinishedResult::Completed;
    SafeInvoke(_restorePurchaseFinishedDelegate, result);
}

void AndroidPurchaseProvider::HandleConsumeFinished(const std::string& message) {
    // The message is the bare transaction id. Once its marker is gone, a further purchase report
    // with that id reaches the manager as a purchase again. An id without a marker costs no save.
    if (!Preferences::HasKey(ConsumeMarker(message))) return;
    Preferences::DeleteKey(ConsumeMarker(message));
    Preferences::Save();
}

void KindlePurchaseProvider::Init(IInAppManager& inAppManager) {
    BindDelegates(inAppManager);
    if (!_callbackGameObject) {
        const auto handle = [](KindlePurchaseProvider& self, std::size_t message,
                               const std::string& text) {
            const auto restored = [&self](RestoreFinishedResult result) {
                SafeInvoke(self._restorePurchaseFinishedDelegate, result);
            };
            switch (message) {
                case Kindle::ProductRequestSuccessful: return self.AnswerProductRequest(true, text);
                case Kindle::ProductRequestFailed: return self.AnswerProductRequest(false, text);
                case Kindle::ProductRestoreFinished:
                    return restored(RestoreFinishedResult::Completed);
                case Kindle::ProductRestoreFinishedButNothingHasBeenRestored:
                    return restored(RestoreFinishedResult::NothingToRestore);
                case Kindle::ProductRestoreFailed: return restored(RestoreFinishedResult::Failed);
                case Kindle::ProductPurchasedSuccessfully:
                    return self.HandlePurchase(text, PurchaseResult::Completed);
                case Kindle::ProductPurchaseInvalidId:
                    return self.HandlePurchase(text, PurchaseResult::ItemUnavailable);
                case Kindle::ProductPurchaseFailed:
                    return self.HandlePurchase(text, PurchaseResult::Canceled);
            }
            // Only refunds and restored items get this far, as every case above returns. Whatever
            // is not a refund is taken as a restored item, so a new kind of message needs its own
            // case in the switch.
            const auto ids = self.Split(text);
            if (!ids) return;
            if (message == Kindle::ProductRefunded)
                return SafeInvoke(self._itemRefundedDelegate, ids->first, ids->second, "");
            SafeInvoke(self._itemRestoredDelegate, ids->first, ids->second, "");
        };
        _callbackGameObject =
            CreateReceiver<Kindle>(BRIDGE_DELEGATE_GAMEOBJECT_NAME, this, +handle);
    }
    if (!_iabInstance) _iabInstance = Platform::java()->New(JAVA_CLASS);
    _iabInstance->SetField("debugLogsEnabled", false);
    // None of the messages handled above reports initialization, so success is reported directly,
    // and last, so that a request made from within this callback finds the plugin object ready.
    inAppManager.InitFinishedCallback(true);
}

void KindlePurchaseProvider::RequestProductInfo(const std::vector<std::string>& productIds) {
    _iabInstance->Call("QueryProductData", {Str::Join(productIds, ";")});
}

bool KindlePurchaseProvider::StartPurchase(const std::string& productId) {
    _iabInstance->Call("InitiatePurchase", {productId});
    // True means only that the request was handed to the plugin; the outcome comes later as a
    // message, through HandlePurchase.
    return true;
}

bool KindlePurchaseProvider::StartPurchase(const std::string& productId, const std::string&) {
    // The cookie is not sent to the plugin, which is why purchase reports hand the manager an
    // empty one.
    return StartPurchase(productId);
}

void KindlePurchaseProvider::FinishPurchase(const std::string&, const std::string& transactionId) {
    _iabInstance->Call("NotifyPurchaseFulfillment", {transactionId, true});
}

bool KindlePurchaseProvider::RestoreNonConsumablePurchases(const std::vector<std::string>&) {
    // The ids are ignored: the plugin is asked for a general restore, whose end arrives as one of
    // the three restore messages.
    _iabInstance->Call("InitiateRestore");
    return true;
}

std::optional<std::pair<std::string, std::string>> KindlePurchaseProvider::Split(
    const std::string& message) const {
    const std::vector<std::string> fields = Str::Split(message, SEPARATOR_FOR_STRING_SPLIT);
    // "gold;R1" gives the pair gold and R1; any other field count is logged, and callers then
    // report nothing.
    if (fields.size() == 2) return std::pair(fields[0], fields[1]);
    LogMalformed(message);
    return std::nullopt;
}

void KindlePurchaseProvider::HandlePurchase(const std::string& message, PurchaseResult result) {
    // Kindle messages carry just the two ids, so receipt and cookie are passed on empty.
    if (const auto ids = Split(message))
        SafeInvoke(_purchaseDelegate, ids->first, ids->second, "", "", result);
}

}  // namespace gorath
