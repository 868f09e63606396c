/*
 * Binds the members of a purchase, and the list that holds unfinished ones, to string keys; the
 * keys of a purchase differ from its member names.
 */
#include "platform/purchases/Purchase.h"

namespace gorath {

void Purchase::Describe(Fields<Purchase>& fields) {
    fields.Add("iap_id", &Purchase::ProductId);
    fields.Add("s_token", &Purchase::storeItemManagerToken);
    fields.Add("transaction_id", &Purchase::transactionIdentifier);
    fields.Add("receipt_id", &Purchase::receipt);
}

}  // namespace gorath

namespace gorath {

void UnfinishedPurchaseTable::Describe(Fields<UnfinishedPurchaseTable>& fields) {
    fields.Add("purchases", &UnfinishedPurchaseTable::purchases);
}

}  // namespace gorath
