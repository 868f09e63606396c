/*
 * Runs the results screen after wins, defeats and surrenders, and checks its banner, counters,
 * level bar and rows against what the match paid. Tests either play a match through Open or hand
 * Show rewards built by hand when they need exact amounts. RunToEnd then drives the sequence,
 * except where rows have to be watched frame by frame. The screen counts battle points on its own
 * copy of the tournament entry, and the rewards reach the profile only after the return to the
 * menu.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/SpriteWidget.h"
#include "gamedata/GameData.h"
#include "screens/results/GameOverBanner.h"
#include "screens/results/ResultsTest.h"
#include "screens/results/XpBarScript.h"
#include "screens/shop/rewards/LevelUpMysteryBoxItem.h"
#include "screens/skills/SkillMysteryBoxItem.h"
#include "support/game/BadgeDigits.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {
namespace {

using Outcome = PlayerResult::GameStateType;

// One run of the Outcomes suite: the experience held before the match, the title the banner must
// show, and whether the match's experience reaches the next level.
struct Case {
    const char* name;
    Outcome outcome;
    int experience;
    const char* banner;
    bool levelUp;
};

class GameOverScreenTest : public ResultsTest, public testing::WithParamInterface<Case> {
protected:
    static std::string BannerTitle() {
        return FindComponent<GameOverBanner>()->banner_state_Lbl->text;
    }
};

TEST_P(GameOverScreenTest, CountsTheRewardsAndLeavesTheProfileToTheService) {
    const Case& c = GetParam();
    {
        // Without this variable the screen keeps its size and RunToEnd takes no pictures. A value
        // that does not parse leaves 1280x720, and "800" alone changes just the width, giving
        // 800x720.
        if (const char* size = std::getenv("GORATH_PICTURE_SIZE")) {
            int width = 1280, height = 720;
            std::sscanf(size, "%dx%d", &width, &height);
            Screen::SetSize(width, height);
            // Every 25th frame of RunToEnd gives a picture, numbered from 1: frame 50 of the case
            // Won at 800x600 is Won_800x600_2. Files are written only if GORATH_PICTURES names a
            // folder too.
            pictureEvery = 25;
            pictureName = std::string(c.name) + "_" + size;
        }
        StartWithExperience(c.experience);
        const int ratingBefore = model().MatchmakingRating;
        const int levelBefore = design().GetCurrentLevel(model().levels).level;
        const int pointsBefore = model().Tournament.you->BattlePoints;
        Open(c.outcome);
        // A copy, because battle() returns a reference into the model, whose rewards are applied
        // and cleared further down.
        const RewardBranch rewards = battle();
        EXPECT_EQ(BannerTitle(), c.banner);
        EXPECT_EQ(screen->showsDaily(), c.outcome == Outcome::Win);

        ASSERT_TRUE(RunToEnd());
        // The rating row ends on the new total, while gold and tokens show just what was earned.
        EXPECT_EQ(screen->_lblMMREarnedValue->Value, ratingBefore + rewards.MMRRewardItem.Amount);
        EXPECT_EQ(screen->_lblGoldEarnedValue->Value,
                  rewards.CurrencyRewardItems.at(GameCurrencyConstants::Gold));
        EXPECT_EQ(screen->_lblTokenEarnedValue->Value,
                  rewards.CurrencyRewardItems.at(GameCurrencyConstants::Token));
        const int amount = rewards.BattlePointRewardItem.Amount;
        // Up to three stars fly, each as often as the whole-number multiplier: 3 points with a
        // bonus of 3 give 3 * (6 / 3) = 6 flights, while 2 with a bonus of 1 give 2 * (3 / 2) = 2.
        // The inner max keeps zero points from dividing by zero.
        const int flights =
            std::min(amount, 3) *
            std::max(1, (rewards.BattlePointRewardItem.Bonus + amount) / std::max(amount, 1));
        // Each flight is worth one point, so the shown entry rises by the flights and not by
        // amount plus bonus.
        EXPECT_EQ(screen->shownEntry()->BattlePoints, pointsBefore + flights);
        // The stars count up a copy: the profile's own entry waits for the service.
        EXPECT_EQ(model().Tournament.you->BattlePoints, pointsBefore);
        // The bar ends where the service's levels stand after the match.
        PlayerLevels after = model().levels;
        for (auto& [type, record] : after) {
            record = design().GetLevelFromXp(
                type, record.experienceNeeded + rewards.XPRewardItems.at(type).bonusXps.at(0) +
                          rewards.XPRewardItems.at(type).bonusXps.at(1));
        }
        // The bar and its overlay are separate widgets; the fuller of the two counts as the
        // progress reached.
        EXPECT_NEAR(std::max(screen->xpbar->_progressBarXPOverlay->value(),
                             screen->xpbar->_progressBarXP->value()),
                    design().GetCurrentlevelProgress(after), 0.01);
        // The badge shows one more than the stored level: from level 0 it reads "1" after a plain
        // match and "2" after a level gained.
        EXPECT_EQ(BadgeDigits(*GameObject::Find("Level/Badge")),
                  std::to_string(levelBefore + (c.levelUp ? 2 : 1)));

        StepSeconds(1);
        TapScreen();
        ASSERT_TRUE(StepUntil([] { return Scenes::activeName() == "MainMenu"; }));
        EXPECT_FALSE(screen);
        // What the menus then apply is what the service holds.
        profile().AddAndClearReward();
        // Taken after the rewards are applied and before LoadUser reloads the profile, so that the
        // checks below compare the local sums with the service's.
        const auto wallet = model().currency;
        const int points = model().BattlePoints;
        const int level = design().GetCurrentLevel(model().levels).level;
        ASSERT_EQ(Call(&LocalPlayerManager::LoadUser), DownloadResult::Success);
        EXPECT_EQ(model().currency, wallet);
        EXPECT_EQ(model().BattlePoints, points);
        EXPECT_EQ(design().GetCurrentLevel(model().levels).level, level);
        EXPECT_EQ(level, levelBefore + (c.levelUp ? 1 : 0));
    }
}

// Starting 20 short lets even a defeat cross the last threshold. The tip must still be unseen once
// the screen is open, which shows that the run itself marks it.
TEST_F(ResultsTest, TheLastNormalLevelUnlocksTheParagonLevelsOnce) {
    StartWithExperience(design().Levels.back().experienceNeeded - 20);
    Open(Outcome::Lose);
    ASSERT_FALSE(model().TipsSeen.contains("ParagonLevelsUnlocked"));
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(model().TipsSeen.contains("ParagonLevelsUnlocked"));
    // Past the last normal level, the badge stands for every level after it, with no number.
    EXPECT_EQ(BadgeDigits(*GameObject::Find("Level/Badge")), "");
    EXPECT_TRUE(GameObject::Find("Level/Badge")->GetComponentInChildren<LevelUpMysteryBoxItem>());
}

// The level's models stand still beside the bar, and a level change flashes them white and back.
TEST_F(ResultsTest, TheLevelsModelsStandStillAndFlashWhiteAndBack) {
    Open(Outcome::Win);
    ASSERT_TRUE(RunToEnd());
    std::vector<Ref<MysteryBoxItem>> models;
    for (const Ref<MysteryBoxItem>& model :
         GameObject::Find("Level")->GetComponentsInChildren<MysteryBoxItem>()) {
        if (!model->gameObject()->activeInHierarchy()) continue;
        // Skips a model nested in another item. The search starts at the parent, or each model
        // would find itself.
        if (model->transform()->parent()->GetComponentInParent<MysteryBoxItem>()) continue;
        models.push_back(model);
        const Ref<Transform> body = model->transform()->FindDescendant("Body");
        ASSERT_TRUE(body) << model->name();
        EXPECT_GT(body->localScale().x, 0.9f) << model->name();
    }
    ASSERT_GE(models.size(), 2u) << "the badge and at least one reward";

    const auto flash = [] {
        const Ref<Renderer> renderer =
            GameObject::Find("Level/Badge")->GetComponentInChildren<Renderer>();
        return renderer->material()->GetColor(ShaderProperty("_FlashColor"));
    };
    bool released = false, faded = false;
    // Half a second to white, then, once release is called, half a second back: at 0.6 s the first
    // callback has run and the second has not, at 1.2 s both have. The callbacks hold references
    // to locals, so the flash must finish inside the test.
    screen->Flash(
        0.5f,
        [&](Action<> release) {
            EXPECT_EQ(flash(), Color::white);
            released = true;
            release();
        },
        [&] { faded = true; });
    StepSeconds(0.6);
    EXPECT_TRUE(released);
    EXPECT_FALSE(faded);
    StepSeconds(0.6);
    EXPECT_TRUE(faded);
    EXPECT_EQ(flash(), Color::black);
}

// The rating and gold rows hand over to the next row on the frame they hide; the token row, last,
// waits a frame before the frame expands.
TEST_F(ResultsTest, EachRowStartsOnTheFrameThatTheRowBeforeItHides) {
    auto rewards = std::make_shared<Rewards>();
    // This reference hides the fixture's battle() and fills the shared rewards in place before
    // Show gets them.
    RewardBranch& battle = (*rewards)[RewardsListType::Battle];
    battle.MMRRewardItem.Amount = -15;
    battle.CurrencyRewardItems[GameCurrencyConstants::Gold] = 40;
    battle.CurrencyRewardItems[GameCurrencyConstants::Token] = 10;
    const int rating = model().MatchmakingRating;
    Show({.Rewards = rewards, .GameState = Outcome::Win, .GameId = Guid::NewGuid()});

    const std::vector<Ref<GameObject>> rows{screen->_MMRIcon, screen->_coinIcon,
                                            screen->_tokenIcon};
    std::vector<int> shown(rows.size(), -1), hidden(rows.size(), -1);
    for (int frame = 0; frame < 2000 && hidden.back() < 0; ++frame) {
        Step();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // A row counts as hidden only after it has been seen, or rows still inactive at the
            // start would register at frame 0. If the rating hides on frame 90, gold must first be
            // seen on frame 90 as well.
            if (shown[row] < 0 && rows[row]->activeSelf()) shown[row] = frame;
            if (shown[row] >= 0 && hidden[row] < 0 && !rows[row]->activeSelf()) hidden[row] = frame;
        }
    }
    ASSERT_GE(hidden.back(), 0);
    EXPECT_EQ(screen->_lblMMREarnedValue->Value, rating - 15);
    EXPECT_EQ(screen->_lblGoldEarnedValue->Value, 40);
    EXPECT_EQ(screen->_lblTokenEarnedValue->Value, 10);
    EXPECT_EQ(shown[1], hidden[0]);
    EXPECT_EQ(shown[2], hidden[1]);
}

// On a defeat the rows wait behind the tip; once a tap (here on the banner) ends it, every amount
// the match paid is shown in its row with the whole count, and nothing else is: a surrender pays
// gold but moves no rating.
class GameOverDefeatRowsTest : public ResultsTest, public testing::WithParamInterface<Outcome> {};

TEST_P(GameOverDefeatRowsTest, ShowEveryAmountPaidOnceTheTipIsTapped) {
    // The field shown is the value at which the counter is complete; seen stays true once the
    // active row has displayed it.
    struct Row {
        const char* name;
        Ref<GameObject> row;
        Ref<AnimatedNumberLabel> counter;
        int shown;
        bool seen = false;
    };
    const Outcome outcome = GetParam();
    const int ratingBefore = model().MatchmakingRating;
    Open(outcome);
    const RewardBranch rewards = battle();
    const int gold = rewards.CurrencyRewardItems.at(GameCurrencyConstants::Gold);
    const int rating = rewards.MMRRewardItem.Amount;
    ASSERT_GT(gold, 0);
    EXPECT_EQ(rating != 0, outcome == Outcome::Lose);
    EXPECT_EQ(rewards.CurrencyRewardItems.at(GameCurrencyConstants::Token), 0);

    ASSERT_TRUE(StepUntil([this] { return screen->HasClickHandler(Handler::DefeatTip); }));
    // Left alone, the tip holds and no row comes.
    StepSeconds(5);
    EXPECT_FALSE(screen->_MMRIcon->activeSelf());
    EXPECT_FALSE(screen->_coinIcon->activeSelf());
    host.Step(1);
    host.Tap(ScreenPointOf(*FindComponent<GameOverBanner>()->gameObject()).value());
    ASSERT_FALSE(screen->HasClickHandler(Handler::DefeatTip));

    // The token row expects 0, so if it ever stood active with that count it would set seen and
    // fail the last check.
    Row rows[] = {{"rating", screen->_MMRIcon, screen->_lblMMREarnedValue, ratingBefore + rating},
                  {"gold", screen->_coinIcon, screen->_lblGoldEarnedValue, gold},
                  {"tokens", screen->_tokenIcon, screen->_lblTokenEarnedValue, 0}};
    for (int frame = 0; frame < 2000 && !screen->HasClickHandler(Handler::Continue); ++frame) {
        Step();
        for (Row& row : rows) {
            if (row.row->activeSelf() && row.counter->Value == row.shown) row.seen = true;
        }
    }
    ASSERT_TRUE(screen->HasClickHandler(Handler::Continue));
    EXPECT_EQ(rows[0].seen, rating != 0) << rows[0].name;
    EXPECT_TRUE(rows[1].seen) << rows[1].name;
    EXPECT_FALSE(rows[2].seen) << rows[2].name;
}

INSTANTIATE_TEST_SUITE_P(Defeats, GameOverDefeatRowsTest,
                         testing::Values(Outcome::Lose, Outcome{3}),
                         [](const testing::TestParamInfo<Outcome>& info) {
                             // Every value but Lose is named Surrendered, so a third value would
                             // need a name of its own: GoogleTest rejects duplicates.
                             return info.param == Outcome::Lose ? "Lost" : "Surrendered";
                         });

// Beside the bar a skill's name would be too small to read, so the skills of the next level stand
// unnamed there.
TEST_F(ResultsTest, TheNextLevelsSkillsStandUnnamedBesideTheBar) {
    StartWithExperience(0);
    Open(Outcome::Lose);
    ASSERT_TRUE(RunToEnd());
    const auto skills =
        GameObject::Find("Level/Next")->GetComponentsInChildren<SkillMysteryBoxItem>();
    ASSERT_FALSE(skills.empty()) << "the next level opens a skill";
    for (const Ref<SkillMysteryBoxItem>& skill : skills) {
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(skill->labels.empty());
        for (const Ref<Label>& name : skill->labels) EXPECT_FALSE(name->enabled()) << name->text;
    }
}

TEST_F(ResultsTest, AHeroWhoseIconsAreMissingStillLetsTheResultsRunToTheEnd) {
    GorathData& hero = *model().SelectedGorath->Gorath->gorathData;
    const std::string name = std::exchange(hero.referenceName, "Nobody");
    // Atomic, so the count holds even if a worker thread logs the line.
    std::atomic<int> told = 0;
    const int listener = Log::AddListener([&told](LogLevel, std::string_view line) {
        if (line.find("cannot find the icons of Nobody") != std::string_view::npos) ++told;
    });
    Open(Outcome::Lose);
    EXPECT_FALSE(FindComponent<GameOverBanner>()->icon->sprite);
    // EXPECT rather than ASSERT, because an early return would leave the listener registered with
    // a dangling reference to told, and the hero renamed.
    EXPECT_TRUE(RunToEnd());
    Log::RemoveListener(listener);
    // The banner and the defeat tip both asked for them.
    EXPECT_EQ(told, 1);
    hero.referenceName = name;
}

// From 110 experience a match stays within the level, from 200 a win crosses into the next. The
// names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, GameOverScreenTest,
                         testing::Values(Case{"Won", Outcome::Win, 110, "Victory!", false},
                                         Case{"Lost", Outcome::Lose, 110, "Defeat", false},
                                         Case{"Surrendered", Outcome{3}, 110, "Defeat", false},
                                         Case{"WonALevel", Outcome::Win, 200, "Victory!", true}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace gorath
