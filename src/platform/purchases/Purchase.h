#pragma once

#include "base/reflect/Fields.h"

#include <string>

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

}  // namespace gorath
