#pragma once

#include "base/OrderedMap.h"
#include "gamedata/meta/MetaConstants.h"
#include "platform/purchases/Product.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gorath {

struct CurrencyRewardItem;
struct GorathData;

/// What the store offers for real money, as last fetched.
struct ShopProducts {
    struct IShopProduct {
        virtual ~IShopProduct() = default;

        virtual std::string Name() const;
        virtual std::string Description() const { return ""; }
        const std::string& ProductId() const { return Product.iapIdentifier; }
        const std::string& Token() const { return Product.token; }
        const std::string& Icon() const { return Product.icon; }
        const std::string& LocalizedPrice() const { return Info.localizedPrice; }
        const std::string& LocalizedPriceWithCurrency() const {
            return Info.localizedPriceWithCurrency;
        }

        const gorath::Product Product;
        const ProductRequestResultInfo Info;

    protected:
        IShopProduct(gorath::Product product, ProductRequestResultInfo info)
            : Product(std::move(product)), Info(std::move(info)) {}
    };

    struct CurrencyPack : IShopProduct {
        CurrencyPack(gorath::Product product, ProductRequestResultInfo info);
        /// Empty unless the pack pays exactly one currency.
        std::string Description() const override;

        OrderedMap<GameCurrencyConstants, std::shared_ptr<CurrencyRewardItem>> currencyRewards;
    };

    struct GorathPack : IShopProduct {
        /// Without a hero the pack gets a default record.
        GorathPack(gorath::Product product, ProductRequestResultInfo info,
                   std::shared_ptr<gorath::GorathData> hero);

        std::shared_ptr<gorath::GorathData> GorathData;
    };

    std::vector<std::shared_ptr<GorathPack>> GorathPacks;
    /// Token packs, then gold packs, then those that pay both, each from small to large.
    std::vector<std::shared_ptr<CurrencyPack>> CurrencyPacks;
    std::vector<std::shared_ptr<IShopProduct>> AllItems;
};

}  // namespace gorath
