/*
 * Drives the level track of the profile popup with a small made-up design and checks both the row
 * data and the widgets drawn from it. The fixture installs ten levels, opens the popup and keeps
 * the container; most tests then call Show to put the player at a level and rebuild the list. Row
 * data comes from track->rows(), while RowAt finds the widget that the scroll view has for an
 * index. Changes to design have to come before Show, because the rows are built there. The last
 * test puts the profile's own game data back and goes through the level-changed event instead.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/text/Format.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/lists/Container.h"
#include "foundation/text/Strings.h"
#include "gamedata/skills/SkillPointData.h"
#include "screens/leveltrack/LevelUpRewardListCell.h"
#include "screens/leveltrack/LevelUpRewardsContainer.h"
#include "screens/popups/FrontScreenPopupTest.h"
#include "screens/popups/ProfilePopup.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/assets/UIAbstractOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

namespace {

using Row = LevelUpCellObject;
using enum GameCurrencyConstants;

/// Levels whose values are their places on the track, each with the rewards given.
class LevelUpRewardsContainerTest : public FrontScreenPopupTest {
protected:
    // The design is a copy, so the rest of the game data stays real while the track is replaced.
    // It has to be current before the popup is created, and the container is looked up only after
    // a step has let the popup come up.
    LevelUpRewardsContainerTest() {
        ConnectOfflineService();
        design = std::make_shared<GameData>(*GameData::current());
        // A list of its own, leaving the installed track as it is.
        design->Levels = std::vector<LevelUpData>();
        // Level 3, for instance, needs 300 experience and gives 103 gold, so the amount tells
        // which level a reward belongs to.
        for (int value = 0; value < 10; ++value) {
            design->Levels.push_back(
                {.level = value, .experienceNeeded = value * 100, .rewards = {Coins(100 + value)}});
        }
        // Kept apart from Levels, so it does not count among the ten.
        design->Paragons = {
            .level = LevelUpData::paragonLevel, .experienceNeeded = 500, .rewards = {Coins(50)}};
        GameData::SetCurrent(design);
        popups().CreateProfilePopup([] {}, Hold());
        Step();
        track =
            FindComponent<ProfilePopup>()->GetComponentInChildren<LevelUpRewardsContainer>(true);
    }

    static std::shared_ptr<RewardItem> Coins(int amount) {
        return std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Gold, amount);
    }

    /// A player at that value of the normal track, or past its end.
    static PlayerLevels At(int value) {
        // At 9, the largest level of the design, no normal level is left to gain; that is how a
        // test reaches the end of the track.
        return {
            {ExperienceType::Normal, {.level = value, .experienceNeeded = value * 100}},
            {ExperienceType::Paragon, {.level = LevelUpData::paragonLevel, .experienceNeeded = 0}}};
    }

    // The tab is opened before the data arrives, and the steps afterwards give the list time to
    // lay out and scroll before RowAt looks for widgets.
    void Show(int value) {
        Tap("Tabs/LevelUp");
        track->UpdateScrollData(At(value));
        Step(3);
    }

    /// The shown row of the item at that place in the list.
    Ref<GameObject> RowAt(int index) const {
        // The index counts rows, not levels: row 0 belongs to level 1. Null means that the view
        // has no row there at the moment.
        const Ref<ScrollView> list = track->GetComponentInChildren<ScrollView>();
        const auto row = list->FindRow(index);
        return row ? row->model : nullptr;
    }

    // Reads the part's own flag, whatever the state of its parents. The row and the named part
    // must both exist.
    static bool Shows(const Ref<GameObject>& row, const char* part) {
        return row->transform()->Find(part)->gameObject()->activeSelf();
    }

    // Level values start at 0 but titles at 1, so level 3 is titled with a 4.
    static std::string Title(int value) {
        return Format(Strings::Get("LEVEL_UP_REWARD_CELL_TITLE"), value + 1);
    }

    // The same object that was made current, which lets a test change rewards after the popup is
    // already open.
    std::shared_ptr<GameData> design;
    Ref<LevelUpRewardsContainer> track;
};

// With the player at level 3, rows 0 to 2 are the passed levels 1 to 3, and row 3 is level 4, the
// one being worked towards.
TEST_F(LevelUpRewardsContainerTest, PassedLevelsAreCheckedAndTheNextOneLeadsTheView) {
    Show(3);
    const std::vector<Row>& rows = track->rows();
    ASSERT_EQ(rows.size(), 9u) << "the level at index 0 gets no row";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int value = static_cast<int>(i) + 1;
        SCOPED_TRACE(value);
        EXPECT_EQ(rows[i].rewardTitle, Title(value));
        EXPECT_EQ(rows[i].isLevelPassed, value <= 3);
        EXPECT_EQ(rows[i].isCurrentLevel, value == 4);
    }
    const Ref<GameObject> next = RowAt(3);
    ASSERT_TRUE(next);
    // The current row is built from a cell type of its own, so the component proves that the
    // widget agrees with the row data.
    EXPECT_TRUE(next->GetComponent<LevelUpRewardListCellCurrent>());
    const Ref<ScrollView> list = track->GetComponentInChildren<ScrollView>();
    EXPECT_EQ(list->GetFirstVisibleContainerOnScreen()->dataIndex, 3) << "at the top of the view";
    // Row 4 is level 5, still ahead of the player: no check mark, but its gold is already shown.
    EXPECT_FALSE(Shows(RowAt(4), "Check"));
    EXPECT_TRUE(Shows(RowAt(4), "Pictures/Gold"));
}

// At level 9 the nine level rows are all passed, and a tenth row with a title of its own takes
// over as the current one.
TEST_F(LevelUpRewardsContainerTest, PastTheLastLevelTheRowOfEveryLevelAfterClosesTheList) {
    Show(9);
    const std::vector<Row>& rows = track->rows();
    ASSERT_EQ(rows.size(), 10u);
    // Stops one short, because the closing row is current and not passed and is checked
    // separately.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        EXPECT_TRUE(rows[i].isLevelPassed) << i;
        EXPECT_FALSE(rows[i].isCurrentLevel) << i << ": no level follows the largest there is";
    }
    EXPECT_TRUE(rows.back().isCurrentLevel);
    EXPECT_FALSE(rows.back().isLevelPassed);
    EXPECT_EQ(rows.back().rewardTitle, Strings::Get("LEVEL_UP_MAX_REWARD_CELL_TITLE"));
    const Ref<GameObject> last = RowAt(9);
    ASSERT_TRUE(last) << "scrolled to the end";
    EXPECT_TRUE(last->GetComponent<LevelUpRewardListCellCurrent>());
    // The passed levels that the view shows above it.
    for (int index = 6; index < 9; ++index) {
        const Ref<GameObject> passed = RowAt(index);
        ASSERT_TRUE(passed) << index;
        EXPECT_TRUE(Shows(passed, "Check")) << index;
        EXPECT_EQ(passed->transform()->Find("Rewards")->GetComponent<Label>()->color,
                  Color::FromBytes(70, 70, 70));
    }
}

// Level 0 has no row, so Levels[1] to Levels[4] appear as rows 0 to 3. They cover skills, gold
// followed by an upgrade, an upgrade alone, and tokens.
TEST_F(LevelUpRewardsContainerTest, TheFirstRewardChoosesThePicture) {
    auto skills = std::make_shared<SkillRewardItem>(1);
    for (int index : {0, 1, 2}) {
        auto skill = std::make_shared<SkillPointData>();
        skill->iconType = IconTypes::Spells;
        skill->spriteIndex = index;
        skills->items.push_back(skill);
    }
    const auto upgrade = std::make_shared<UpgradeRewardItem>(UpgradeablesConstants::Mana, 1);
    const auto tokens = std::make_shared<CurrencyRewardItem>(Token, 5);
    design->Levels[1].rewards = {skills};
    design->Levels[2].rewards = {Coins(200), upgrade};
    design->Levels[3].rewards = {upgrade};
    design->Levels[4].rewards = {tokens};
    // At level 0 the list starts at its first row, which keeps the four edited rows where RowAt
    // can find them.
    Show(0);

    const LocalPlayer& player = *profile().Model;
    std::shared_ptr<Sprite> first, second, third, upgradeIcon;
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        const auto hero = player.SelectedGorath->Gorath->gorathData;
        assets.GetFilteredIcon({hero, IconTypes::Spells}, [&](UIAbstractOrbIconController* icons) {
            first = icons->GetSprite(0);
            second = icons->GetSprite(1);
            third = icons->GetSprite(2);
        });
        assets.GetFilteredIcon(
            {hero, IconTypes::Upgrades},
            [&](UIAbstractOrbIconController* icons) { upgradeIcon = icons->GetSprite(1); });
    });
    // A missing expected sprite would equal an empty slot in the holder, and the comparisons below
    // would prove nothing. The check also requires the icon callbacks to have run by now.
    ASSERT_TRUE(first && second && third && upgradeIcon);

    const Row::SpriteHolder& skillPictures = *track->rows()[0].spriteHolder;
    EXPECT_EQ(skillPictures.leftSprite, first);
    EXPECT_EQ(skillPictures.rightSprite, second) << "a third skill is left out";
    EXPECT_EQ(skillPictures.leftSpriteDepth, static_cast<int>(IconTypes::Spells) + 1);
    EXPECT_FALSE(skillPictures.certerSprite);

    // The name lists both rewards, joined by a comma, although only the first one chooses the
    // picture.
    EXPECT_EQ(track->rows()[1].rewardName,
              Format(Coins(200)->RewardTitle(), Coins(200)->GetAmountAsString()) + ", " +
                  Format(upgrade->RewardTitle(), upgrade->GetAmountAsString()));
    EXPECT_FALSE(track->rows()[1].spriteHolder->certerSprite) << "the gold comes first";
    EXPECT_EQ(track->rows()[2].spriteHolder->certerSprite, upgradeIcon);
    EXPECT_EQ(track->rows()[2].spriteHolder->certerSpriteDepth, 1);

    struct Shown {
        int index;
        std::vector<const char*> parts;
    };
    const std::vector<const char*> all = {"Pictures/Gold", "Pictures/Token", "Pictures/Upgrade",
                                          "Pictures/LeftFrame", "Pictures/RightFrame"};
    for (const Shown& shown :
         {Shown{0, {"Pictures/LeftFrame", "Pictures/RightFrame"}}, Shown{1, {"Pictures/Gold"}},
          Shown{2, {"Pictures/Upgrade"}}, Shown{3, {"Pictures/Token"}}}) {
        const Ref<GameObject> row = RowAt(shown.index);
        ASSERT_TRUE(row) << shown.index;
        for (const char* part : all) {
            // The string_view makes the count compare text instead of pointers. Parts not listed
            // for a row must be hidden, so row 1 fails if the upgrade shows beside the gold.
            EXPECT_EQ(Shows(row, part), std::ranges::count(shown.parts, std::string_view(part)) > 0)
                << shown.index << " " << part;
        }
    }
}

TEST_F(LevelUpRewardsContainerTest, TheProfilesLevelChangesRebuildTheTrackWhileItIsHidden) {
    // Replaces the ten-level design, so the rebuilt rows can be told from those the popup was
    // opened with.
    GameData::SetCurrent(profile().GameData());
    PressBack();
    held.at(0)();
    Step(3);
    ASSERT_FALSE(track->gameObject()->activeInHierarchy());
    profile().FireOnLevelChanged();
    Step(3);
    // One row fewer than there are levels, as level 0 has none. This holds while the profile's
    // player is short of the last level; past it, the closing row would make the counts equal.
    EXPECT_EQ(track->rows().size(), GameData::current()->Levels.size() - 1);
    EXPECT_EQ(std::ranges::count_if(track->rows(), &Row::isCurrentLevel), 1);
}

}  // namespace

}  // namespace gorath
