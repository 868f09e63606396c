#pragma once

#include <string>
#include <vector>

#include "base/Action.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "gamedata/meta/MetaConstants.h"
#include "service/rewards/RewardItem.h"
#include "ui/framework/layout/LayoutList.h"

namespace gorath {

// Layout lists whose slots are widgets.

/// Icons, each at its natural size.
struct ListOfSpriteList : LayoutList<Ref<SpriteWidget>> {
    using SpriteList = Layout;

    void Populate(const std::vector<std::string>& spriteIcons) const;
    void Populate(const RewardItems& rewardItems) const;
    void Populate(const PriceList& currencyItems) const;
};

/// Amounts.
struct ListOfLabelList : LayoutList<Ref<Label>> {
    using LabelList = Layout;

    /// `formatedString` gets the amount as {0}.
    void Populate(const RewardItems& rewardItems, const std::string& formatedString) const;
    void Populate(const PriceList& currencyItems) const;
};

struct PricesAndIcon {
    static void Describe(Fields<PricesAndIcon>& fields);

    Ref<SpriteWidget> icon;
    Ref<Label> priceLabel;
};

/// Rewards, as an icon and an amount each.
struct ListOfPriceAndIconList : LayoutList<PricesAndIcon> {
    using PriceAndIconsList = Layout;

    /// Returns the filled slots.
    std::vector<PricesAndIcon> Populate(const RewardItems& rewarditems) const;
};

struct ButtonInfo : PricesAndIcon {
    static void Describe(Fields<ButtonInfo>& fields);

    Ref<Button> button;
};

/// One button for each currency in which something can be paid.
struct ListOfButtonList : LayoutList<ButtonInfo> {
    using ButtonList = Layout;

    /// Replaces the buttons' click handlers, and returns the filled slots.
    std::vector<ButtonInfo> Populate(const PriceList& currencyItems,
                                     Action<GameCurrencyConstants, int> onClick) const;
};

}  // namespace gorath
