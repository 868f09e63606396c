#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Tracked.h"
#include "base/time/DateTime.h"
#include "gamedata/shop/ShopProducts.h"
#include "platform/purchases/IInAppManager.h"
#include "platform/purchases/IPurchaseProvider.h"
#include "platform/purchases/Purchase.h"
#include "service/IServerAdapter.h"
#include "service/rewards/RewardBranch.h"

namespace gorath {

class SaveGame;

/// Purchases with real money: the products that the store offers, one purchase from the tap to the
/// credited profile, and the purchases that the store has been paid for and the game service has
/// yet to credit. Owned by the profile, which is its only caller. Main thread only.
///
/// The unfinished purchases are kept on the device as an `UnfinishedPurchaseTable`, written whole
/// whenever one is added or finished, and read back when the manager is built or its provider set
/// up. A purchase is finished, and the store told so, only once the service has credited it or has
/// refused it for good; until then each resolution tries it again. Kept in memory alone, a purchase
/// that the player has paid for would be lost when the game closes before the credit succeeds.
class IAPManager final : public IInAppManager, public Tracked {
public:
    using Completion = PlayerCallback;
    using ProductsCompletion = Action<const DownloadResult&, const ShopProducts&>;

    /// Seconds, in real time, that a fetch waits for the store's prices before it goes on as if
    /// the store could not be reached.
    static constexpr float STORE_ANSWER_TIMEOUT = 20;

    IAPManager();
    ~IAPManager() override;

    void SetGameData(std::shared_ptr<GameData> gameData);
    void SetServerAdapter(std::shared_ptr<IServerAdapter> serverAdapter);

    /// Reads the saved purchases, puts the store in place and calls back once it has started,
    /// whether it could or not. Outside LOCAL that is the device's store, made anew each time.
    void InitializeProvider(Action<> callback);
    /// Asks the service and then the store, unless the list is younger than the online setting
    /// `iapManagerTimeUntilNextRefresh` says. Calls back once, with the current `Products`.
    void FetchProducts(ProductsCompletion callback, bool bypassTimer);
    /// While any purchase is unfinished, resolves those instead of buying.
    void Purchase(const std::shared_ptr<ShopProducts::IShopProduct>& shopitem,
                  Completion purchaseCompleted);
    /// Pays out every unfinished purchase in turn. `Success` when any was credited, with the last
    /// player and the pending rewards of all; `Failure` with `PURCHASE_ERROR` when none was.
    void ResolveUnfinishedPurchases(Completion purchaseCompleted);
    /// Forgets the unfinished purchases, on the device too.
    void ClearSaved();
    std::vector<gorath::Purchase> UnfinishedPurchases() const;

    gorath::Purchase AddUnfinishedPurchase(const std::string& ProductId,
                                           const std::string& storeItemManagerToken,
                                           const std::string& transactionIdentifier,
                                           const std::string& receipt);
    void FinishPurchase(const gorath::Purchase& purchase);
    /// Credits one purchase through the service.
    void PayoutPurchase(gorath::Purchase purchase, Completion purchaseCompleted);
    /// The currencies of a currency pack; empty for anything else.
    static RewardBranch AddShopRewards(const ShopProducts::IShopProduct* shopitem);

    // What the store reports
    void InitFinishedCallback(bool success) override;
    IsIAPConsumableValue IsProductConsumable(const std::string& productID) override;
    void ProductInfoRequestCallback(bool success, const ProductInfoList& productInfo) override;
    void PurchaseRequestCallback(const std::string& productId, const std::string& transactionId,
                                 const std::string& transactionIdBase64, const std::string& cookie,
                                 PurchaseResult result) override;
    void ItemRestoredCallback(const std::string& productId, const std::string& transactionId,
                              const std::string& cookie) override;
    void RestoreRequestFinishedCallback(RestoreFinishedResult result) override;
    void ItemRefundedCallback(const std::string& productid, const std::string& transactionid,
                              const std::string& cookie) override;

    IPurchaseProvider& provider() const { return *_provider; }

    /// The earliest moment of the next refresh that is not forced.
    DateTime LastRefresh = DateTime::MinValue;
    ShopProducts Products;

private:
    /// Refuses for good, so that the purchase is finished without being credited: kept, it would
    /// turn every later purchase into a resolution that can never succeed.
    static bool IsRefusal(const DownloadResult& result);

    void ClearPurchaseHandlers();
    /// Reads the saved table from the store that is open, unless it has been read from it before.
    void ReadSaved(Action<> then);
    void Save();
    void Resolve(std::vector<gorath::Purchase> purchases, Completion purchaseCompleted);

    std::shared_ptr<IServerAdapter> _serverAdapter;
    std::shared_ptr<GameData> _gamedata;
    OrderedMap<std::string, gorath::Purchase> unfinishedPurchases;
    std::unique_ptr<IPurchaseProvider> _provider;
    InitDelegate OnInitialize;
    /// Every fetch that waits for the store's prices.
    using WaitingForPrices = std::pair<int, ProductInfoRequestDelegate>;
    std::vector<WaitingForPrices> OnReceivedProductInfo;
    int lastProductInfoHandler = 0;
    PurchaseDelegate OnPurchaseAction;
    ItemRestoredDelegate OnRestoreAction;
    /// The store id of the product that the purchase under way is for.
    std::string requestedProductId;
    int purchaseRequests = 0;
    std::vector<Product> tempProducts;

    /// The store that the table was read from, and what was finished while it was being read.
    const SaveGame* readFrom = nullptr;
    std::set<std::string> finishedWhileReading;
    bool isReading = false;
    bool isSaveDue = false;
    std::vector<Action<>> afterReading;
};

}  // namespace gorath
