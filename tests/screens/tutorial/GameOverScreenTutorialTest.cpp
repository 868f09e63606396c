// The results of a tutorial match, as a player meets them after a win and after a defeat, tapped
// through to the main menu.

#include <algorithm>
#include <memory>
#include <string>

#include "battle/match/session/InGameEvents.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/text/Strings.h"
#include "screens/results/GameOverBanner.h"
#include "screens/tutorial/GameOverScreen_Tutorial.h"
#include "screens/tutorial/TutorialScreenTest.h"

namespace gorath {
namespace {

using enum TutorialTokens::Heart;
using Heart = TutorialTokens::Heart;

class GameOverScreenTutorialTest : public TutorialScreenTest {
protected:
    /// The results of the match that took the player to `step`.
    GameOverScreen_Tutorial& ShowResults(int step, bool won, const std::vector<std::string>& tips,
                                         int gold = 25) {
        PutPlayerAt(step, won, tips);
        GameOverScreen_Tutorial& screen = Push<GameOverScreen_Tutorial>();
        GameOverData data;
        data.Rewards = std::make_shared<Rewards>();
        (*data.Rewards)[RewardsListType::Battle].CurrencyRewardItems.at(
            GameCurrencyConstants::Gold) = gold;
        data.GameState = won ? PlayerResult::GameStateType::Win : PlayerResult::GameStateType::Lose;
        screen.SetUp(data);
        return screen;
    }

    /// The verdict's banner over the frame, with the player's hero.
    static void ExpectBanner(const char* verdict) {
        const Ref<GameOverBanner> banner = FindComponent<GameOverBanner>();
        ASSERT_TRUE(banner);
        EXPECT_TRUE(banner->gameObject()->activeInHierarchy());
        EXPECT_EQ(banner->banner_state_Lbl->text, Strings::Get(verdict));
        EXPECT_TRUE(banner->icon->sprite) << "the player's hero";
    }

    static std::string Gold() {
        return GameObject::Find("Frame/Gold/Value")->GetComponent<Label>()->text;
    }
};

TEST_F(GameOverScreenTutorialTest, AWinCrossesTheNextHeartAfterTheGoldAndATapGoesBackToTheMenu) {
    int covered = 0;
    InGameEvents::OnGameOverScreenShown().Connect([&] { ++covered; });
    GameOverScreen_Tutorial& screen = ShowResults(2, true, {});
    EXPECT_EQ(covered, 0) << "the battle still shows through the intro";
    EXPECT_EQ(screen.results().heartToAnimateOut, 1);
    EXPECT_FALSE(screen.acceptsTap()) << "not while the gold counts";
    Play("wait-for TapAnywhere 6\nwait 0.2");
    ExpectBanner("GAME_OVER_VICTORY");
    EXPECT_EQ(covered, 1) << "the battle's cameras are told that the results cover them";
    EXPECT_EQ(Gold(), "25");
    EXPECT_EQ(HeartsOf(screen.cell()), (std::vector{Crossed, Crossed, Open}));
    EXPECT_FALSE(Seen("Gorath_Token_Animation_1")) << "no token breaks in a rival's middle match";
    Play("tap TapAnywhere");
    AwaitScreen("_FrontScreen");
}

TEST_F(GameOverScreenTutorialTest, TheLastWinOverARivalBreaksItsTokenOnce) {
    GameOverScreen_Tutorial& screen = ShowResults(3, true, {}, 0);
    EXPECT_TRUE(screen.results().breakToken);
    Play("wait-for TapAnywhere 8\nwait 0.2");
    EXPECT_EQ(Gold(), "0");
    EXPECT_EQ(HeartsOf(screen.cell()), std::vector(3, Crossed));
    EXPECT_TRUE(Seen("Gorath_Token_Animation_1"));
    EXPECT_LT(screen.cell().token->alpha(), 0.1f);
}

TEST_F(GameOverScreenTutorialTest, ADefeatShowsATipFirstAndCrossesNothing) {
    const struct {
        int step;
        std::vector<std::string> tips;
        int gorath;
        std::vector<Heart> hearts;
    } cases[] = {
        // Before any win there is nothing to cross and no token to break.
        {0, {}, 1, {Open, Open, Open}},
        // Right after a token broke, the next rival is shown untouched.
        {3, {"Gorath_Token_Animation_1"}, 4, {Open, Open, Open}},
        {1, {}, 1, {Crossed, Open, Open}},
    };
    for (const auto& c : cases) {
        GameOverScreen_Tutorial& screen = ShowResults(c.step, false, c.tips);
        EXPECT_EQ(screen.results().gorathID, c.gorath) << c.step;
        EXPECT_FALSE(screen.results().breakToken) << c.step;
        Play("wait-for Frame/Tip 3\nwait 0.5");
        ExpectBanner("GAME_OVER_DEFEAT");
        EXPECT_FALSE(screen.acceptsTap()) << "the tip is read for a second first";
        Play("wait-for TapAnywhere 3\ntap TapAnywhere\nwait-for TapAnywhere 6\nwait 0.2");
        EXPECT_FALSE(Shown("Frame/Tip"));
        EXPECT_EQ(Gold(), "25") << c.step;
        EXPECT_EQ(HeartsOf(screen.cell()), c.hearts) << c.step;
        const auto breaks = std::ranges::count_if(model().TipsSeen, [](const std::string& tip) {
            return tip.starts_with("Gorath_Token_Animation_");
        });
        EXPECT_EQ(breaks, std::ssize(c.tips)) << "no token broke";
    }
    Play("tap TapAnywhere");
    AwaitScreen("_FrontScreen");
}

}  // namespace
}  // namespace gorath
