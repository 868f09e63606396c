/*
 * Checks reward views that display a picture or a model, each instantiated from its real template.
 * A test gives a view a reward through Show() and compares the resulting sprite with the one
 * fetched directly from VAssetManager for the same data. The ready callback is checked as well,
 * since it must run even when the reward is of another kind or has no icon. The last test covers
 * the view that places a running model on a holder.
 */
#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/units/model/ModelInfo.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "gamedata/heroes/Gorath.h"
#include "gamedata/heroes/GorathSelection.h"
#include "gamedata/heroes/GorathSkinData.h"
#include "screens/shop/rewards/MysteryBoxItemPictures.h"
#include "service/rewards/RewardItemKinds.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"
#include "ui/framework/assets/Resource.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/UiMappingsUpgradeIcons.h"
#include "ui/framework/assets/VAssetManager.h"

namespace gorath {
namespace {

/// The reward views that show an icon, each from its own template, over the offline profile.
class MysteryBoxItemPicturesTest : public FrontScreenFixture {
protected:
    // Loads the template by its base type, copies it under the screen anchor and then asks the
    // copy for T. A mismatch is recorded as a failure and yields an empty Ref; EXPECT is used
    // because the ASSERT macros cannot return from a function with a result.
    template <class T>
    Ref<T> Make(const std::string& name) {
        const auto original = Resource::LoadPrefabForType<MysteryBoxItem>(name);
        EXPECT_TRUE(original) << name;
        const Ref<GameObject> copy = Instantiate(original, ui().screenAnchor->transform());
        const Ref<T> item = copy->GetComponent<T>();
        EXPECT_TRUE(item) << name << " is not the view of its kind";
        return item;
    }

    const Gorath& hero() const { return *model().SelectedGorath->Gorath; }
    const AncientUnit& ancient() const { return *design().AncientsUnits.at(0); }

    // Relies on both callbacks running before GetAssets() returns, since the local is returned
    // right after. The result is null when no icon was delivered.
    std::shared_ptr<Sprite> AncientIcon() const {
        std::shared_ptr<Sprite> icon;
        VAssetManager::GetAssets([&](VAssetManager& assets) {
            assets.GetAncientIconsAsync([&](UIOrbIconController* icons) {
                icon = icons->GetSprite(ancient().unitData->ID);
            });
        });
        return icon;
    }
};

TEST_F(MysteryBoxItemPicturesTest, EachViewShowsTheIconOfItsRewardAndLeavesOtherRewardsAlone) {
    // Each reward carries the data that selects its picture: the hero for the upgrade, the unit
    // for the tokens, and hero plus skin for the island.
    const auto upgrade = std::make_shared<UpgradeRewardItem>(UpgradeablesConstants::Mana, 1);
    upgrade->gorathData = hero().gorathData;
    auto tokens = std::make_shared<AncientTokenRewardItem>(3);
    tokens->ancientUnit = design().AncientsUnits.at(0);
    auto island = std::make_shared<IslandUnlockRewardItem>(1);
    island->GorathData = hero().gorathData;
    island->SkinData = hero().skins.back();

    std::shared_ptr<Sprite> upgradeIcon, islandIcon;
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        assets.GetUpgradeIconsAsync([&](UiMappingsUpgradeIcons* icons) {
            // Set before the lookup, because GetSprite() receives only the kind of upgrade and not
            // the hero it belongs to.
            icons->Selectedgorath = hero().gorathData;
            upgradeIcon = icons->GetSprite(static_cast<int>(UpgradeablesConstants::Mana));
        });
        assets.GetGorathIconAsync(*hero().gorathData, [&](UIOrbIconController* icons) {
            islandIcon = icons->GetIslandSkinSprite(island->SkinData->skinID);
        });
    });

    struct Case {
        const char* name;
        Ref<MysteryBoxItem> item;
        std::shared_ptr<RewardItem> reward;
        // Points at the view's own field, so the loop reads whatever renderer the view holds at
        // that moment. The typed Refs above outlive the loop and keep the pointer valid.
        const Ref<SpriteRenderer>* shown;
        std::shared_ptr<Sprite> icon;
    };
    const auto upgradeItem = Make<UpgradeMysteryBoxItem>("UpgradeMysteryReward");
    const auto tokenItem = Make<AncientTokenMysteryBoxItem>("AncientTokenMysteryBoxItem");
    const auto islandItem = Make<IslandUnlockMysteryBoxItem>("IslandUnlockMysteryBoxReward");
    for (const Case& c : {Case{"upgrade", upgradeItem, upgrade, &upgradeItem->icon, upgradeIcon},
                          Case{"tokens", tokenItem, tokens, &tokenItem->sprite, AncientIcon()},
                          Case{"island", islandItem, island, &islandItem->sprite, islandIcon}}) {
        SCOPED_TRACE(c.name);
        // Without this, a missing icon would make the final comparison pass as null equals null.
        ASSERT_TRUE(c.icon) << "the content has the icon";
        ASSERT_TRUE(*c.shown);
        int ready = 0;
        // A reward of a foreign kind goes first, while the sprite is still empty, so that any
        // picture it set would show. The view must nevertheless report ready.
        c.item->Show({.rewardItem = std::make_shared<XPRewardItem>()}, [&] { ++ready; });
        EXPECT_EQ(ready, 1);
        EXPECT_FALSE((*c.shown)->sprite);
        c.item->Show({.rewardItem = c.reward}, [&] { ++ready; });
        // Counting instead of setting a flag proves exactly one call for each Show().
        EXPECT_EQ(ready, 2);
        EXPECT_EQ((*c.shown)->sprite, c.icon);
    }
}

TEST_F(MysteryBoxItemPicturesTest, TheShardsAreReadyBeforeTheirIconAndAMissingIconLeavesItEmpty) {
    const auto item = Make<AncientTokenMysteryBoxItem>("AncientTokenMysteryBoxItem");
    auto tokens = std::make_shared<AncientTokenRewardItem>(2);
    tokens->ancientUnit = design().AncientsUnits.at(0);
    // Starts as true so that a callback that never runs fails the test. It turns false only if the
    // callback finds the sprite still empty.
    bool iconWhenReady = true;
    item->Show({.rewardItem = tokens},
               [&] { iconWhenReady = static_cast<bool>(item->sprite->sprite); });
    EXPECT_FALSE(iconWhenReady);
    // By the time Show() has returned, the icon is in place, though the callback ran before it.
    EXPECT_EQ(item->sprite->sprite, AncientIcon());

    // A unit that has no icon shows the bare stone, and the page still goes on.
    tokens->ancientUnit = std::make_shared<AncientUnit>();
    bool ready = false;
    // The view still holds the icon of the previous Show(), so this also proves that the old
    // picture is cleared and not left on the stone.
    item->Show({.rewardItem = tokens}, [&] { ready = true; });
    EXPECT_TRUE(ready);
    EXPECT_FALSE(item->sprite->sprite);
}

TEST_F(MysteryBoxItemPicturesTest, AnUnlockedAncientRunsOnItsPlinthAndIsReplacedByTheNext) {
    const auto item = Make<AncientUnlockBoxItem>("AncientUnlockReward");
    // Shows one unit and returns the model the view made for it. The frame stepped before
    // returning lets a replaced model actually be destroyed.
    const auto show = [&](const std::shared_ptr<AncientUnit>& unit) {
        auto unlock = std::make_shared<AncientUnlockRewardItem>(1);
        unlock->ancientUnit = unit;
        bool ready = false;
        item->Show({.rewardItem = unlock}, [&] { ready = true; });
        EXPECT_TRUE(ready);
        Step();
        return item->instance;
    };
    const Ref<GameObject> first = show(design().AncientsUnits.at(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->parent(), item->holder->transform());
    EXPECT_TRUE(first->activeInHierarchy());
    // The model must belong to the unit in the reward, not merely be some model on the plinth.
    EXPECT_EQ(first->GetComponent<ModelInfo>()->modelID, ancient().unitData->ID);
    EXPECT_TRUE(first->GetComponentInChildren<ClipPlayer>()->IsPlaying("run"));

    const Ref<GameObject> second = show(design().AncientsUnits.back());
    ASSERT_TRUE(second);
    EXPECT_FALSE(first) << "the earlier model is gone";
    // One child means the new model took the place of the old one and was not added beside it.
    EXPECT_EQ(item->holder->transform()->childCount(), 1);
}

}  // namespace
}  // namespace gorath
