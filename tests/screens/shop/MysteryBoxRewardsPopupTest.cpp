/*
 * Checks how the popup that lists a mystery box's rewards lays out its two groups, the chance
 * rewards on the left and the guaranteed ones on the right. The fixture loads the built-in design
 * data, then a test opens the popup for a bundle and reads the groups' sizes, positions and
 * banners. The pair is centred as a whole, so the position of each group depends on the width of
 * both.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "gamedata/GameData.h"
#include "gamedata/StaticDataManager.h"
#include "screens/shop/purchase/MysteryBoxRewardsPopup.h"
#include "support/game/MenuTest.h"

namespace gorath {

namespace {

using Item = MysteryBoxShopBundle::RewardsPopupItem;

class MysteryBoxRewardsPopupTest : public MenuTest {
protected:
    MysteryBoxRewardsPopupTest() {
        // The same design data feeds both the static data manager and the converted game data, so
        // the two agree.
        const auto design = StaticDataManager::ReadBuiltIn();
        StaticDataManager::instance()->Init(design);
        GameData::SetCurrent(GameData::Convert(design));
    }

    // The position is relative to the object's parent: for a slot that is its place within the
    // group.
    static float X(const Ref<GameObject>& object) { return object->transform()->localPosition().x; }
};

// The template's slots are 120 wide, with 64 between the groups.
TEST_F(MysteryBoxRewardsPopupTest, TheGroupsAreCentredTogether) {
    const Item shards{"rewards/ancient_token", "MYSTERYBOX_REWARDS_POPUP_ITEM_TOKENS"};
    const Item runes{"rewards/token", "MYSTERYBOX_REWARDS_POPUP_ITEM_RUNE"};
    struct Case {
        const char* box;
        std::vector<Item> guaranteed;
        int left, right;
        float leftX, rightX;
        bool leftBanner;
    };
    // With two guaranteed the whole is 120 + 64 + 240 = 424 wide and starts at -212. The left
    // centre is then -212 + 60 = -152 and the right one -212 + 120 + 64 + 120 = 92. With nothing
    // guaranteed the left group is 0 wide but the gap stays: 184 in all, so the right centre is
    // -92 + 64 + 60 = 32. Four rewards fill only the three slots there are, 360 wide.
    const Case cases[] = {
        {"nothing guaranteed", {}, 0, 120, -92, 32, false},
        {"one guaranteed", {shards}, 120, 120, -92, 92, true},
        {"two guaranteed", {shards, runes}, 120, 240, -152, 92, true},
        {"more than the slots", {shards, runes, shards, runes}, 120, 360, -212, 92, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        MysteryBoxShopBundle bundle;
        bundle.LocalizedNameId = "MYSTERYBOX_SHOP_BUNDLE_1_NAME";
        bundle.GuaranteedRewards = c.guaranteed;
        popups().CreateMysteryBoxRewardsPopup(bundle, "rewards/box_silver");
        Step(2);
        const Ref<MysteryBoxRewardsPopup> popup = FindComponent<MysteryBoxRewardsPopup>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->chanceGroup().Size(), c.left);
        EXPECT_EQ(popup->guaranteedGroup().Size(), c.right);
        EXPECT_EQ(X(popup->chanceGroup().Container), c.leftX);
        EXPECT_EQ(X(popup->guaranteedGroup().Container), c.rightX);
        EXPECT_EQ(popup->chanceGroup().bannerContainer->activeSelf(), c.leftBanner);
        EXPECT_TRUE(IsShown("Always"));
        // The chance banner goes away together with its group when nothing is guaranteed; the
        // random entry then takes a slot on the right.
        EXPECT_EQ(IsShown("With luck"), c.leftBanner);
        EXPECT_TRUE(IsShown("Here is what the Silver Box may hold."));
        // The random entry sits under the banner of whichever group holds it.
        EXPECT_TRUE(IsShown("A surprise"));
        // Closed and checked to be gone before the next case, so that the search there can only
        // find the new popup.
        PressBack();
        Step(2);
        EXPECT_FALSE(FindComponent<MysteryBoxRewardsPopup>());
    }
}

TEST_F(MysteryBoxRewardsPopupTest, SlotsInAGroupSitSideBySide) {
    MysteryBoxShopBundle bundle;
    bundle.GuaranteedRewards = {{"rewards/ancient_token", "MYSTERYBOX_REWARDS_POPUP_ITEM_TOKENS"},
                                {"rewards/token", "MYSTERYBOX_REWARDS_POPUP_ITEM_RUNE"}};
    popups().CreateMysteryBoxRewardsPopup(bundle, "rewards/box_silver");
    Step(2);
    const auto& slots = FindComponent<MysteryBoxRewardsPopup>()->guaranteedGroup().Children;
    // Two slots of 120 make a group 240 wide around 0, so their centres lie at -60 and 60.
    EXPECT_EQ(X(slots[0].Container->gameObject()), -60);
    EXPECT_EQ(X(slots[1].Container->gameObject()), 60);
    // The slot left over is switched off, so it neither shows nor counts towards the group's
    // width.
    EXPECT_FALSE(slots[2].Container->gameObject()->activeSelf());
}

}  // namespace

}  // namespace gorath
