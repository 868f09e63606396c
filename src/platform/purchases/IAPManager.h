#pragma once

#include <memory>
#include <vector>

#include "foundation/SafeInvoke.h"
#include "gamedata/shop/ShopProducts.h"
#include "platform/purchases/Purchase.h"
#include "service/IServerAdapter.h"

namespace gorath {

/// Purchases with real money.
// TODO: not built yet; a store with nothing on its shelves.
class IAPManager {
public:
    void SetGameData(const std::shared_ptr<GameData>& /*data*/) {}
    void SetServerAdapter(const std::shared_ptr<IServerAdapter>& /*server*/) {}

    void InitializeProvider(const Action<>& callback) { SafeInvoke(callback); }
    void FetchProducts(const Action<const DownloadResult&, const ShopProducts&>& callback,
                       bool /*bypassTimer*/) {
        SafeInvoke(callback, DownloadResult::Success, Products);
    }
    void Purchase(const std::shared_ptr<ShopProducts::IShopProduct>& /*shopitem*/,
                  const PlayerCallback& completion) {
        SafeInvoke(completion,
                   DownloadResult::Failure.WithCode(DownloadResult::PURCHASE_CANCELED_ERROR),
                   nullptr);
    }
    void ResolveUnfinishedPurchases(const PlayerCallback& completion) {
        SafeInvoke(completion, DownloadResult::Failure.WithCode(DownloadResult::PURCHASE_ERROR),
                   nullptr);
    }
    void ClearSaved() {}
    std::vector<gorath::Purchase> UnfinishedPurchases() const { return {}; }

    ShopProducts Products;
};

}  // namespace gorath
