#pragma once

#include "base/reflect/Fields.h"

#include <string>

namespace gorath {

/// Something to buy with real money, as the game service lists it.
struct Product {
    static void Describe(Fields<Product>& fields);

    bool isConsumable() const { return _isConsumableInt != 0; }
    void SetConsumable(bool consumable) { _isConsumableInt = consumable; }
    std::string ToString() const { return iapIdentifier + " price: " + localizedPrice; }

    /// The game service's id, and the store's.
    std::string storeItemIdentifier;
    std::string iapIdentifier;
    std::string icon;
    int goldPayout = 0;
    int tokenPayout = 0;
    int gorathIdentifier = 0;
    /// Accompanies a purchase when it is credited.
    std::string token;
    std::string localizedTitleId;
    /// Filled in from the store's answer.
    std::string localizedPrice;
    std::string localizedPriceWithCurrency;

private:
    int _isConsumableInt = 0;
};

/// The store's answer for one product.
struct ProductRequestResultInfo {
    std::string productId;
    std::string localizedPrice;
    std::string title;
    std::string description;
    std::string localizedPriceWithCurrency;
};

}  // namespace gorath
