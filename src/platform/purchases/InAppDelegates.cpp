/*
 * Builds a set of callbacks that lead back to one manager, for a provider that holds functions
 * rather than the interface. Each callback passes its arguments on unchanged and keeps no state.
 * IsProductConsumable has no counterpart here, being a question and not a report.
 */
#include "platform/purchases/IInAppManager.h"

namespace gorath {

InAppDelegates InAppDelegates::BoundTo(IInAppManager& manager) {
    // The callbacks copy this pointer and do not own the manager.
    IInAppManager* receiver = &manager;
    // Designated initializers must follow the order in which InAppDelegates declares its members.
    // itemRestored and itemRefunded share one type, so the compiler would not notice if their
    // bodies were swapped.
    return {
        .init = [receiver](bool success) { receiver->InitFinishedCallback(success); },
        .productRequest =
            [receiver](bool success, const ProductInfoList& infos) {
                receiver->ProductInfoRequestCallback(success, infos);
            },
        .purchase =
            [receiver](const std::string& productId, const std::string& transactionId,
                       const std::string& receipt, const std::string& cookie,
                       PurchaseResult result) {
                receiver->PurchaseRequestCallback(productId, transactionId, receipt, cookie,
                                                  result);
            },
        .itemRestored =
            [receiver](const std::string& productId, const std::string& transactionId,
                       const std::string& cookie) {
                receiver->ItemRestoredCallback(productId, transactionId, cookie);
            },
        .itemRefunded =
            [receiver](const std::string& productId, const std::string& transactionId,
                       const std::string& cookie) {
                receiver->ItemRefundedCallback(productId, transactionId, cookie);
            },
        .restorePurchaseFinished =
            [receiver](RestoreFinishedResult result) {
                receiver->RestoreRequestFinishedCallback(result);
            },
    };
}

}  // namespace gorath
