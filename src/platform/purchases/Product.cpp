/*
 * Binds the members of Product to the string keys that the reflection layer knows them by; several
 * keys differ from the member names, so renaming a member must leave its key alone.
 */
#include "platform/purchases/Product.h"

namespace gorath {

void Product::Describe(Fields<Product>& fields) {
    fields.Add("store_item_identifier", &Product::storeItemIdentifier);
    fields.Add("in_app_purchase_id", &Product::iapIdentifier);
    fields.Add("icon", &Product::icon);
    // Bound as an int, not a bool: isConsumable() takes zero as false and any other number as
    // true.
    fields.Add("is_consumable", &Product::_isConsumableInt);
    fields.Add("gold_payout", &Product::goldPayout);
    fields.Add("token_payout", &Product::tokenPayout);
    fields.Add("gorath_id", &Product::gorathIdentifier);
    fields.Add("token", &Product::token);
    fields.Add("localizedTitleId", &Product::localizedTitleId);
    fields.Add("localizedPrice", &Product::localizedPrice);
    fields.Add("localizedPriceWithCurrency", &Product::localizedPriceWithCurrency);
}

}  // namespace gorath
