/*
 * Routes text messages from a native store plugin to handlers by position. DescribeMessages
 * publishes each name in a listener's array as an operation bound to Receive<N>, where N is the
 * index of the name. Receive passes N to FireEventWithMessage, which picks the handler at that
 * index. The names, the Message enums and the vector given to Setup must therefore keep the same
 * order.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "base/Action.h"
#include "base/reflect/Fields.h"
#include "engine/scene/Component.h"

namespace gorath {

/// The object to which a native store plugin sends its messages, each by the name of an operation.
/// Each message goes to its handler, when that is set.
class PurchaseCallbackListener : public Component {
public:
    using Handler = Action<const std::string&>;

    /// One handler per message, in the order of the listener's messages.
    void Setup(std::vector<Handler> handlers) { this->handlers = std::move(handlers); }
    void FireEventWithMessage(std::size_t message, const std::string& text) const;
    void FireEmptyEvent(std::size_t message) const { FireEventWithMessage(message, ""); }

protected:
    // The index is a template argument because an operation is bound to a member pointer that
    // takes only the text, so each message needs a function of its own.
    template <std::size_t N>
    void Receive(const std::string& text) {
        FireEventWithMessage(N, text);
    }

    /// Names the operations after `names`, in order.
    template <class T, std::size_t Count>
    static void DescribeMessages(Fields<T>& fields, const std::array<const char*, Count>& names) {
        // PurchaseCallbackListener declares no Describe, so the listener names Component as its
        // base directly.
        fields.template Base<Component>();
        // The fold makes one Operation call per name: with a Count of 10, N runs from 0 to 9, and
        // names[3] is bound to Receive<3>.
        [&]<std::size_t... N>(std::index_sequence<N...>) {
            (fields.Operation(names[N], &T::template Receive<N>), ...);
        }(std::make_index_sequence<Count>());
    }

private:
    // Setup replaces the whole list. If it is shorter than the list of messages, the messages
    // beyond its end are ignored.
    std::vector<Handler> handlers;
};

class AndroidPurchaseProviderCallbackListener : public PurchaseCallbackListener {
public:
    // The enumerators count from 0 and match the positions in `messages`: PurchasePurchased is 4,
    // and so is its name there. A new message has to go into both at the same place.
    enum Message {
        InitSuccessful,
        InitFailed,
        ProductRequestSuccessful,
        ProductRequestFailed,
        PurchasePurchased,
        PurchaseRestored,
        PurchaseRefunded,
        PurchaseFailed,
        RestoreFinished,
        ConsumeFinished
    };
    static constexpr std::array<const char*, 10> messages{
        "AndroidPurchaseProvider_InitSuccessful",
        "AndroidPurchaseProvider_InitFailed",
        "AndroidPurchaseProvider_ProductRequestSuccessful",
        "AndroidPurchaseProvider_ProductRequestFailed",
        "AndroidPurchaseProvider_PurchasePurchased",
        "AndroidPurchaseProvider_PurchaseRestored",
        "AndroidPurchaseProvider_PurchaseRefunded",
        "AndroidPurchaseProvider_PurchaseFailed",
        "AndroidPurchaseProvider_RestoreFinished",
        "AndroidPurchaseProvider_ConsumeFinished"};

    static void Describe(Fields<AndroidPurchaseProviderCallbackListener>& fields) {
        DescribeMessages(fields, messages);
    }
};

class KindlePurchaseProviderCallbackListener : public PurchaseCallbackListener {
public:
    // The order is not that of the Android listener: ProductRequestSuccessful is 0 here and 2
    // there, so a handler list built for one does not fit the other.
    enum Message {
        ProductRequestSuccessful,
        ProductRequestFailed,
        ProductRestoredSuccessfully,
        ProductRestoreFinished,
        ProductRestoreFinishedButNothingHasBeenRestored,
        ProductRestoreFailed,
        ProductPurchasedSuccessfully,
        ProductPurchaseInvalidId,
        ProductPurchaseFailed,
        ProductRefunded
    };
    static constexpr std::array<const char*, 10> messages{
        "ProductRequestSuccessful",
        "ProductRequestFailed",
        "ProductRestoredSuccessfully",
        "ProductRestoreFinished",
        "ProductRestoreFinishedButNothingHasBeenRestored",
        "ProductRestoreFailed",
        "ProductPurchasedSuccessfully",
        "ProductPurchaseInvalidId",
        "ProductPurchaseFailed",
        "ProductRefunded"};

    static void Describe(Fields<KindlePurchaseProviderCallbackListener>& fields) {
        DescribeMessages(fields, messages);
    }
};

/// No provider sets this one up.
class IOSPurchaseProviderCallbackListener : public PurchaseCallbackListener {
public:
    // No enum goes with these names, so the index follows from the position alone, counted along
    // the rows: PurchaseFailed is 4 and RestoreFinished is 5.
    static constexpr std::array<const char*, 6> messages{
        "IOSPurchaseProvider_ProductRequestSuccessful", "IOSPurchaseProvider_ProductRequestFailed",
        "IOSPurchaseProvider_PurchasePurchased",        "IOSPurchaseProvider_PurchaseRestored",
        "IOSPurchaseProvider_PurchaseFailed",           "IOSPurchaseProvider_RestoreFinished"};

    static void Describe(Fields<IOSPurchaseProviderCallbackListener>& fields) {
        DescribeMessages(fields, messages);
    }
};

}  // namespace gorath
