#pragma once

#include "base/OrderedMap.h"
#include "base/reflect/Fields.h"
#include "gamedata/ILocalizedDataObject.h"
#include "gamedata/meta/MetaConstants.h"
#include "service/rewards/RewardItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace gorath {

/// Something that the shop offers for game currency or for watching a video.
struct IBundlePack : ILocalizedDataObject {
    static void Describe(Fields<IBundlePack>& fields);

    /// What the default text keys of this kind of bundle start with.
    virtual std::string_view prefix() const = 0;
    void InitStrings() override;
    std::string localizedName() const;
    std::string localizedDescription() const;
    std::string LocalizedHeader() const;
    std::string LocalizedOwned() const;

    int BundleId = -1;
    std::string LocalizedOwnedId;
    std::vector<std::string> icons;
    /// When set, the shop starts a new section above this bundle.
    std::string LocalizedHeaderId;
    std::string LocalizedNameId;
    std::string LocalizedDescriptionId;
};

struct IBundlePackWithConsumable : IBundlePack {
    static void Describe(Fields<IBundlePackWithConsumable>& fields);

    OrderedMap<ConsumableConstants, int> Consumables;
};

/// Consumables for game currency.
struct PurchasebleBundlePack : IBundlePackWithConsumable {
    static void Describe(Fields<PurchasebleBundlePack>& fields);

    std::string_view prefix() const override { return "BUNDLE_"; }

    PriceList Cost;
};

/// Rewards for watching a video.
struct VideoBundlePack : IBundlePack {
    static void Describe(Fields<VideoBundlePack>& fields);

    std::string_view prefix() const override { return "VIDEO_BUNDLE_"; }

    RewardItems rewards;
};

/// A reward box for game currency.
struct MysteryBoxShopBundle : IBundlePack {
    /// A line of the popup that tells what the box holds.
    struct RewardsPopupItem {
        static void Describe(Fields<RewardsPopupItem>& fields);

        std::string IconName;
        std::string NameId;
    };

    static void Describe(Fields<MysteryBoxShopBundle>& fields);

    std::string_view prefix() const override { return "MYSTERYBOX_SHOP_BUNDLE_"; }

    /// The id of the box's settings.
    std::string ID;
    PriceList Cost;
    std::vector<RewardsPopupItem> GuaranteedRewards;
};

}  // namespace gorath
