#pragma once

#include "base/reflect/Fields.h"

#include <string>
#include <vector>

namespace gorath {

/// A store transaction that has yet to be credited and finished.
struct Purchase {
    static void Describe(Fields<Purchase>& fields);

    std::string ProductId;
    /// The product's `token`; empty until the product is known.
    std::string storeItemManagerToken;
    std::string transactionIdentifier;
    std::string receipt;
};

/// The purchases that the store has been paid for and the game service has not yet credited, as
/// the device keeps them between runs.
struct UnfinishedPurchaseTable {
    static void Describe(Fields<UnfinishedPurchaseTable>& fields);

    std::vector<Purchase> purchases;
};

}  // namespace gorath
