/*
 * Hands a numbered store message to the handler at the same index, and registers the three
 * listener types.
 */
#include "platform/purchases/PurchaseCallbackListener.h"

#include "foundation/SafeInvoke.h"

namespace gorath {

void PurchaseCallbackListener::FireEventWithMessage(std::size_t message,
                                                    const std::string& text) const {
    // An index past the end is dropped, so until Setup has filled the list, messages go nowhere.
    if (message < handlers.size()) SafeInvoke(handlers[message], text);
}

GORATH_REGISTER(AndroidPurchaseProviderCallbackListener);
GORATH_REGISTER(KindlePurchaseProviderCallbackListener);
GORATH_REGISTER(IOSPurchaseProviderCallbackListener);

}  // namespace gorath
