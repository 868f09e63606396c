#pragma once

#include "base/reflect/Enum.h"

namespace gorath {

GORATH_NAMED_ENUM(PurchaseResult, Completed, Failed, Canceled, AlreadyOwned, ItemUnavailable);

/// As a provider hears it from its store.
GORATH_NAMED_ENUM(InternalPurchaseResult, Completed, Failed, Canceled, AlreadyOwned,
                  ItemUnavailable, Restored, Refunded);

GORATH_NAMED_ENUM(RestoreFinishedResult, Failed, NothingToRestore, Completed, Canceled);

enum class IsIAPConsumableValue { Consumable, NotConsumable, IAPUnknown };

enum class IAPPluginInitializationState { NotInitialized, Initializing, InitializedSuccessfully };

struct PurchaseResultExtension {
    /// What has no counterpart counts as a failure.
    static constexpr PurchaseResult ToPurchaseResult(InternalPurchaseResult result) {
        switch (result) {
            case InternalPurchaseResult::Completed: return PurchaseResult::Completed;
            case InternalPurchaseResult::Canceled: return PurchaseResult::Canceled;
            case InternalPurchaseResult::AlreadyOwned: return PurchaseResult::AlreadyOwned;
            case InternalPurchaseResult::ItemUnavailable: return PurchaseResult::ItemUnavailable;
            case InternalPurchaseResult::Failed:
            case InternalPurchaseResult::Restored:
            case InternalPurchaseResult::Refunded: return PurchaseResult::Failed;
        }
        return PurchaseResult::Failed;  // a number that names no result, from a store
    }
};

}  // namespace gorath
