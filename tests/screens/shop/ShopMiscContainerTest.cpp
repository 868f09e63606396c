#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTools.h"
#include "screens/shop/ShopTest.h"
#include "screens/shop/list/ShopMiscCells.h"
#include "screens/shop/purchase/MysteryBoxRewardsPopup.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

namespace {

using Misc = ShopMiscContainer;
constexpr auto gold = GameCurrencyConstants::Gold;
constexpr auto mana = ConsumableConstants::ManaCharge;

/// The rows in short: "#" and the header, or the kind and the bundle's name.
std::vector<std::string> Outline(const Misc& list) {
    std::vector<std::string> rows;
    for (const Misc::Row& row : list.rows()) {
        if (const auto* text = dynamic_cast<const Misc::TextContainer*>(row.get())) {
            rows.push_back("# " + text->text);
        } else if (const auto* box = dynamic_cast<const Misc::AncientBoxContainer*>(row.get())) {
            rows.push_back("box " + box->box->localizedName());
        } else if (const auto* video = dynamic_cast<const Misc::VideoBundleContainer*>(row.get())) {
            rows.push_back("video " + video->bundle->localizedName());
        } else if (const auto* bundle = dynamic_cast<const Misc::BundleContainer*>(row.get())) {
            rows.push_back("bundle " + bundle->bundle->localizedName());
        }
    }
    return rows;
}

int Count(const std::vector<std::string>& rows, const std::string& prefix) {
    return static_cast<int>(std::ranges::count_if(
        rows, [&](const std::string& row) { return row.starts_with(prefix); }));
}

class ShopMiscContainerTest : public ShopTest {
protected:
    const PurchasebleBundlePack& Bundle(int id) {
        return *GameData::current()->ConsumableBundles.at(id);
    }
};

TEST_F(ShopMiscContainerTest, TheListGrowsWithTheTipsAndTheTutorial) {
    struct Case {
        const char* progress;
        bool tutorialDone;
        std::vector<std::string> tips;
        bool locked;
        int boxes, videos, bundles;
    };
    const Case cases[] = {
        {"a new player", false, {}, true, 0, 0, 0},
        {"mana unlocked", false, {"ManaChargesUnlocked"}, false, 0, 0, 4},
        {"both charges",
         false,
         {"ManaChargesUnlocked", "GorathPowerChargesUnlocked"},
         false,
         0,
         0,
         8},
        {"the tutorial done", true, {}, false, 3, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        model().TutorialCompleted = c.tutorialDone;
        model().TipsSeen = {c.tips.begin(), c.tips.end()};
        popups().CreateShopPopup({});
        Settle(2);
        const auto rows = Outline(*supplies());
        EXPECT_EQ(GameObject::Find("Misc/Lock") != nullptr, c.locked);
        EXPECT_EQ(Count(rows, "box "), c.boxes);
        EXPECT_EQ(Count(rows, "video "), c.videos);
        EXPECT_EQ(Count(rows, "bundle "), c.bundles);
        if (c.locked) EXPECT_TRUE(IsShown("Opening soon"));
    }
    // Once anything has been listed, the lock is gone for good.
    model().TutorialCompleted = false;
    model().TipsSeen = {};
    popups().CreateShopPopup({});
    Settle(2);
    EXPECT_TRUE(supplies()->rows().empty());
    EXPECT_FALSE(supplies()->isLocked());
    // Nor do the rows of the longer list stay on screen, to be refilled from rows that are gone.
    const Ref<ScrollView> list = supplies()->GetComponentInChildren<ScrollView>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->GetActiveContainers().empty());
}

TEST_F(ShopMiscContainerTest, EachSectionIsHeadedAndABoxWithoutSettingsKeepsOnlyItsHeader) {
    model().TutorialCompleted = true;
    auto& boxes = GameData::current()->AncientBundles;
    boxes.front()->ID = "NoSuchBox";
    boxes.front()->LocalizedHeaderId = "MYSTERYBOX_SHOP_HEADER";
    OpenShop();
    const auto rows = Outline(*supplies());
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], "# Mystery Boxes");
    EXPECT_EQ(Count(rows, "box "), 2);
    EXPECT_EQ(Count(rows, "# Boosts"), 1);
    EXPECT_EQ(Count(rows, "# Free Boosts"), 1);
    EXPECT_TRUE(IsShown("Mystery Boxes"));
}

TEST_F(ShopMiscContainerTest, ABundlePaidInFullIsBoughtAtOnceAndItsCountRises) {
    model().TipsSeen = {"ManaChargesUnlocked"};
    GiveGold(500 - model().currency.at(gold));
    const int before = model().Consumables.at(mana);
    OpenShop();
    supplies()->BuyTheBundle(Bundle(3), gold);
    Settle();
    EXPECT_EQ(model().currency.at(gold), 500 - Bundle(3).Cost.at(gold));
    // The service holds the same.
    Call(&LocalPlayerManager::LoadUser);
    EXPECT_EQ(model().currency.at(gold), 500 - Bundle(3).Cost.at(gold));
    EXPECT_EQ(model().Consumables.at(mana), before + 5);
    EXPECT_EQ(model().Consumables.at(mana), before + 5);
    EXPECT_EQ(celebrations, 1 + 1);  // the currency check's, then the purchase's
    EXPECT_EQ(LastEvent(), "Bought Boost: 3");
    EXPECT_FALSE(popups().isBlocking());
}

// The shop opens below the menu's gold, token and boost counters, on every screen shape, so that
// the player sees what they hold while they buy.
TEST_F(ShopMiscContainerTest, TheShopLeavesTheCountersInSight) {
    model().TutorialCompleted = true;
    FrontScreen& menu = Open();
    OpenShop();
    const Transform& space = *shop()->transform();
    const Ref<Transform> wallet = menu.transform()->FindDescendant("Wallet");
    ASSERT_TRUE(wallet);
    const int oldWidth = Screen::width(), oldHeight = Screen::height();
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1560, 720}}) {
        Screen::SetSize(width, height);
        Settle(3);
        const Bounds counters = WidgetBounds(space, *wallet);
        const Bounds frame = WidgetBounds(space, *space.Find("Body/Frame"));
        EXPECT_LT(frame.max().y, counters.min().y) << width << "x" << height;
    }
    Screen::SetSize(oldWidth, oldHeight);
}

// A box's contents open over the shop: their title ribbon and close button stand clear of the
// shop's, so that neither ribbon hides the other and the two close buttons are not side by side.
TEST_F(ShopMiscContainerTest, WhatABoxHoldsOpensClearOfTheShopsRibbonAndCloseButton) {
    model().TutorialCompleted = true;
    OpenShop();
    Ref<Transform> inside;
    for (const Ref<AncientBoxCellMisc>& box : FindComponents<AncientBoxCellMisc>()) {
        if (box->gameObject()->activeInHierarchy())
            inside = box->transform()->FindDescendant("Inside");
        if (inside) break;
    }
    ASSERT_TRUE(inside) << "no box on show";
    host.Tap(ScreenPointOf(*inside->gameObject()).value());
    Settle();
    const Ref<MysteryBoxRewardsPopup> contents = FindComponent<MysteryBoxRewardsPopup>();
    ASSERT_TRUE(contents && contents->gameObject()->activeInHierarchy());

    const Transform& space = *shop()->transform();
    const auto area = [&](const Component& popup, const char* part) {
        return WidgetBounds(space, *popup.transform()->Find(part));
    };
    // Side by side or overlapping: nearer than this in both directions.
    const auto near = [](const Bounds& a, const Bounds& b, float gap) {
        return a.min().x < b.max().x + gap && b.min().x < a.max().x + gap &&
               a.min().y < b.max().y + gap && b.min().y < a.max().y + gap;
    };
    EXPECT_FALSE(near(area(*contents, "Body/Frame/Title"), area(*shop(), "Body/Frame/Title"), 0));
    EXPECT_FALSE(near(area(*contents, "Body/Frame/Close"), area(*shop(), "Body/Frame/Close"), 8));
}

// A bundle row stacks its three texts: what the player has, the name, then the detail.
TEST_F(ShopMiscContainerTest, ABundleRowsTextsAreStackedWithoutTouching) {
    model().TutorialCompleted = true;
    OpenShop();
    Ref<BundleCellMisc> row;
    for (const Ref<BundleCellMisc>& cell : FindComponents<BundleCellMisc>())
        if (!row && cell->gameObject()->activeInHierarchy()) row = cell;
    ASSERT_TRUE(row) << "no bundle on show";
    const Transform& space = *row->transform();
    const auto area = [&](const char* part) { return WidgetBounds(space, *space.Find(part)); };
    const Bounds owned = area("Owned"), name = area("Label"), detail = area("Detail");
    EXPECT_LT(name.max().y, owned.min().y);
    EXPECT_LT(detail.max().y, name.min().y);
}

}  // namespace

}  // namespace gorath
