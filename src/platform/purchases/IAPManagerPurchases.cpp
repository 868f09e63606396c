// Buying, reports of the store, and the credit of what the store has been paid for.
#include <algorithm>

#include "backend/analytics/GameEvents.h"
#include "base/Bytes.h"
#include "base/Ref.h"
#include "base/codec/Base64.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/ActionQueue.h"
#include "platform/purchases/IAPManager.h"
#include "service/model/LocalPlayer.h"

namespace gorath {
namespace {

// Stands for every purchase that did not complete, failures as well as cancellations, so the
// caller cannot tell the two apart.
const DownloadResult canceled =
    DownloadResult::Failure.WithCode(DownloadResult::PURCHASE_CANCELED_ERROR);

}  // namespace

bool IAPManager::IsRefusal(const DownloadResult& result) {
    return result == DownloadResult::Failure &&
           result.ErrorCode == IServerAdapter::STORE_PURCHASE_REFUSED;
}

// The two handlers are alternative answers to one purchase, so whichever report arrives first
// takes both away and a second report finds nothing to call. purchaseRequests is left alone,
// because Purchase compares it after the handlers are gone.
void IAPManager::ClearPurchaseHandlers() {
    OnPurchaseAction = {};
    OnRestoreAction = {};
    requestedProductId.clear();
}

void IAPManager::Purchase(const std::shared_ptr<ShopProducts::IShopProduct>& shopitem,
                          Completion purchaseCompleted) {
    if (!unfinishedPurchases.empty()) return ResolveUnfinishedPurchases(purchaseCompleted);

    // Tells this request from one started inside StartPurchase. If request 1 is refused by a
    // report from within that call, its completion may start request 2 before StartPurchase
    // returns false; 1 then differs from 2, and the handlers of request 2 are left in place.
    const int request = ++purchaseRequests;
    // Set together with both handlers before the provider is called, because the report may arrive
    // before StartPurchase returns and is matched against this id.
    requestedProductId = shopitem->ProductId();
    OnPurchaseAction = [this, shopitem, purchaseCompleted](
                           const std::string&, const std::string& transactionId,
                           const std::string& transactionIdBase64, const std::string&,
                           PurchaseResult result) {
        ClearPurchaseHandlers();
        if (result != PurchaseResult::Completed)
            return SafeInvoke(purchaseCompleted, canceled, std::shared_ptr<LocalPlayer>());
        // The report was already recorded without a token by PurchaseRequestCallback; here it is
        // recorded with the token of the product that was asked for.
        PayoutPurchase(AddUnfinishedPurchase(shopitem->ProductId(), shopitem->Token(),
                                             transactionId, transactionIdBase64),
                       purchaseCompleted);
    };
    OnRestoreAction = [this, shopitem, purchaseCompleted](const std::string&,
                                                          const std::string& transactionId,
                                                          const std::string&) {
        ClearPurchaseHandlers();
        // A restore report carries no receipt, so the transaction id in Base64 takes its place: an
        // id of "abc" is sent as "YWJj".
        const std::string receipt = Base64::Encode(AsBytes(transactionId));
        PayoutPurchase(
            AddUnfinishedPurchase(shopitem->ProductId(), shopitem->Token(), transactionId, receipt),
            purchaseCompleted);
    };
    if (_provider->StartPurchase(shopitem->ProductId())) return;
    // A provider may have reported the failure already, and the caller is answered only once.
    if (request != purchaseRequests || !OnPurchaseAction) return;
    ClearPurchaseHandlers();
    // The player is null here and after a failed payout, while a failed resolution passes an empty
    // one. A completion must look at the result before it touches the player.
    SafeInvoke(purchaseCompleted, canceled, std::shared_ptr<LocalPlayer>());
}

void IAPManager::PurchaseRequestCallback(const std::string& productId,
                                         const std::string& transactionId,
                                         const std::string& transactionIdBase64,
                                         const std::string& cookie, PurchaseResult result) {
    // Recorded before anything else happens, so that a paid purchase is in the table even when no
    // request is waiting for it. The token is unknown at this point, and PayoutPurchase fills it
    // in from the product list.
    const gorath::Purchase purchase =
        AddUnfinishedPurchase(productId, "", transactionId, transactionIdBase64);
    // An unpaid purchase must not stay in the table, since a table that is not empty turns the
    // next Purchase into a resolution.
    if (result != PurchaseResult::Completed) FinishPurchase(purchase);
    // A report of another product is not the answer to the request under way; a paid one stays
    // unfinished, to be credited as itself rather than as the product that was asked for.
    if (!OnPurchaseAction || productId != requestedProductId) return;
    // Called through a copy, because ClearPurchaseHandlers empties the member and would otherwise
    // destroy the closure, with its captured product and completion, while it is still running.
    const PurchaseDelegate action = OnPurchaseAction;
    ClearPurchaseHandlers();
    action(productId, transactionId, transactionIdBase64, cookie, result);
}

void IAPManager::ItemRestoredCallback(const std::string& productId,
                                      const std::string& transactionId, const std::string& cookie) {
    if (!OnRestoreAction) return;
    const ItemRestoredDelegate action = OnRestoreAction;
    ClearPurchaseHandlers();
    action(productId, transactionId, cookie);
}

void IAPManager::PayoutPurchase(gorath::Purchase purchase, Completion purchaseCompleted) {
    const auto& items = Products.AllItems;
    const auto found = std::ranges::find_if(
        items, [&](const auto& item) { return item->ProductId() == purchase.ProductId; });
    const std::shared_ptr<ShopProducts::IShopProduct> product =
        found == items.end() ? nullptr : *found;
    // Purchases recorded straight from a store report have no token. When the product is listed,
    // the purchase is recorded again with it and that version goes to the service; otherwise it
    // goes without one.
    if (purchase.storeItemManagerToken.empty() && product) {
        purchase = AddUnfinishedPurchase(purchase.ProductId, product->Token(),
                                         purchase.transactionIdentifier, purchase.receipt);
    }
    // Whatever the shop lists now, only the service can tell whether the purchase is good: one that
    // is paid for is not dropped because its product is missing from today's list.
    const auto credited = [self = Ref(this), purchase, product, purchaseCompleted](
                              const DownloadResult& result,
                              const std::shared_ptr<LocalPlayer>& player) {
        // The service may answer after the manager is gone. Nothing is finished then and the
        // caller is not called.
        if (!self) return;
        if (result != DownloadResult::Success) {
            // Other failures, such as a lost connection, leave the purchase in the table to be
            // tried again by the next resolution.
            if (IsRefusal(result)) self->FinishPurchase(purchase);
            return SafeInvoke(purchaseCompleted, result, std::shared_ptr<LocalPlayer>());
        }
        // Finished before the caller is told, so that a completion which buys again does not find
        // this purchase still open and resolve it instead.
        self->FinishPurchase(purchase);
        if (product) {
            GameEvents::LogInAppPurchaseEvent(*product);
            player->Rewards[RewardsListType::InApp] += AddShopRewards(product.get());
        }
        SafeInvoke(purchaseCompleted, result, player);
    };
    _serverAdapter->CreditStorePurchase(purchase, credited);
}

void IAPManager::ResolveUnfinishedPurchases(Completion purchaseCompleted) {
    if (unfinishedPurchases.empty()) {
        return SafeInvoke(purchaseCompleted,
                          DownloadResult::Failure.WithCode(DownloadResult::PURCHASE_ERROR),
                          std::make_shared<LocalPlayer>());
    }
    const Ref<IAPManager> self = this;
    // The list is fetched even if it is still fresh, because PayoutPurchase takes tokens and
    // rewards from it. The purchases are copied before the fetch starts, so one added while it
    // runs waits for a later resolution.
    FetchProducts(
        [self, purchases = UnfinishedPurchases(), purchaseCompleted](const DownloadResult& result,
                                                                     const ShopProducts&) {
            if (!self) return;
            if (result != DownloadResult::Success) {
                return SafeInvoke(purchaseCompleted, DownloadResult::Failure,
                                  std::make_shared<LocalPlayer>());
            }
            self->Resolve(purchases, purchaseCompleted);
        },
        true);
}

void IAPManager::Resolve(std::vector<gorath::Purchase> purchases, Completion purchaseCompleted) {
    // Starts as a failure and is changed only by a credit, so a purchase that fails after another
    // has succeeded does not spoil the result.
    struct Outcome {
        DownloadResult result = DownloadResult::Failure.WithCode(DownloadResult::PURCHASE_ERROR);
        std::shared_ptr<LocalPlayer> player = std::make_shared<LocalPlayer>();
    };
    const auto outcome = std::make_shared<Outcome>();
    const Ref<IAPManager> self = this;
    ActionQueue queue;
    for (const gorath::Purchase& purchase : purchases) {
        queue.AddAction([self, outcome, purchase](const Action<>& next) {
            if (!self) return;
            // One that was finished meanwhile has nothing more to be paid.
            if (!self->unfinishedPurchases.contains(purchase.transactionIdentifier)) return next();
            self->PayoutPurchase(purchase,
                                 [outcome, next](const DownloadResult& result,
                                                 const std::shared_ptr<LocalPlayer>& player) {
                                     if (result == DownloadResult::Success) {
                                         // The earlier rewards are added to the new player before
                                         // it replaces the old one. If the first purchase pays
                                         // 100, the second fails and the third pays 50, the last
                                         // player ends up with 150.
                                         player->Rewards += outcome->player->Rewards;
                                         outcome->result = result;
                                         outcome->player = player;
                                     }
                                     // Called after a failure too, so that one purchase that
                                     // cannot be credited does not hold up those behind it.
                                     next();
                                 });
        });
    }
    queue.RunSequentially([self, outcome, purchaseCompleted] {
        if (self) SafeInvoke(purchaseCompleted, outcome->result, outcome->player);
    });
}

RewardBranch IAPManager::AddShopRewards(const ShopProducts::IShopProduct* shopitem) {
    RewardBranch branch;
    // The cast gives null both for a null product and for one of another type, so either yields
    // the empty branch.
    const auto* pack = dynamic_cast<const ShopProducts::CurrencyPack*>(shopitem);
    if (!pack) return branch;
    // New items are made from the amounts, so the player's branch does not share reward objects
    // with the shop's pack.
    for (const auto& [kind, reward] : pack->currencyRewards)
        branch.Add(std::make_shared<CurrencyRewardItem>(kind, reward->Amount));
    return branch;
}

}  // namespace gorath
