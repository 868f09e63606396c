// The results of a tutorial match, as a player meets them after a win and after a defeat, tapped
// through to the main menu.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/match/session/InGameEvents.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Transform.h"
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

// ShowResults brings a test to the start of the intro; the test then moves time on with Play and
// reads the objects on screen between waits, because the order of the animations is part of what
// is checked.
class GameOverScreenTutorialTest : public TutorialScreenTest {
protected:
    /// The results of the match that took the player to `step`.
    GameOverScreen_Tutorial& ShowResults(int step, bool won, const std::vector<std::string>& tips,
                                         int gold = 25) {
        // Resizing comes before the screen is pushed, so the screen is built at the asked size.
        // Unset, the size stays as it is.
        if (const char* size = std::getenv("GORATH_PICTURE_SIZE"))
            Play(std::string("size ") + size);
        // The data handed to SetUp holds the gold and the verdict but no step or tips, so which
        // rival and hearts appear follows from the player's state set here. The same `won` goes
        // into both, which keeps the last match and the verdict in agreement.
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

    // Reads the label and not the reward, so a count still under way shows as a smaller number.
    static std::string Gold() {
        return GameObject::Find("Frame/Rewards/Gold/Value")->GetComponent<Label>()->text;
    }

    /// With GORATH_PICTURES naming a folder, saves what the screen shows there, at the size that
    /// GORATH_PICTURE_SIZE gives as WxH.
    void PictureIfAsked(const std::string& name) {
        const char* folder = std::getenv("GORATH_PICTURES");
        if (!folder) return;
        const char* size = std::getenv("GORATH_PICTURE_SIZE");
        // A size of 960x540 makes the name end in "-960x540.png"; without a size there is no
        // suffix.
        const std::string suffix = size ? std::string("-") + size : "";
        Play("screenshot " + (std::filesystem::path(folder) / (name + suffix + ".png")).string());
    }

    /// How far the rival's cell has grown out of the frame: 0 collapsed, 1 expanded.
    static float Expansion() {
        return GameObject::Find("Frame/Result")->transform()->localScale().y;
    }

    /// The tint of the "Disabled" style, which a crossed heart fades to.
    static Color DisabledTint() { return *Color::FromHex("#BDB0EA"); }
};

TEST_F(GameOverScreenTutorialTest, AWinCrossesTheNextHeartAfterTheGoldAndATapGoesBackToTheMenu) {
    int covered = 0;
    // Connected before the screen exists, so an event raised during its set-up would be counted
    // and fail the check for 0 below.
    InGameEvents::OnGameOverScreenShown().Connect([&] { ++covered; });
    GameOverScreen_Tutorial& screen = ShowResults(2, true, {});
    EXPECT_EQ(covered, 0) << "the battle still shows through the intro";
    // Hearts count from 0: two wins cross hearts 0 and 1, and the newer one is animated.
    EXPECT_EQ(screen.results().heartToAnimateOut, 1);
    EXPECT_FALSE(screen.acceptsTap()) << "not while the gold counts";
    EXPECT_EQ(GameObject::Find("Frame")->transform()->localScale().x, 0) << "the intro grows it";

    // The steps come in order: the gold is counted before the frame expands, and the heart is
    // crossed once it has.
    const SpriteWidget& heart = *screen.cell().tokenHearts.at(1).heartIcon;
    // Empty and -1 mean that the moment has not come yet, so each value is taken once, at its
    // first sighting. If a moment never comes, the mark stays and fails its check after the loop.
    std::string goldWhenExpanding;
    float expansionWhenCrossing = -1;
    // At most 600 waits of 0.02, 12 in all, end the loop if the screen never takes a tap; the
    // ASSERT after it reports that.
    for (int frame = 0; frame < 600 && !screen.acceptsTap(); ++frame) {
        if (goldWhenExpanding.empty() && Expansion() > 0) {
            goldWhenExpanding = Gold();
            PictureIfAsked("tutorial-results-gold");
        }
        if (expansionWhenCrossing < 0 &&
            screen.cell().tokenHearts.at(1).crossUIWidget->activeSelf())
            expansionWhenCrossing = Expansion();
        Play("wait 0.02");
    }
    ASSERT_TRUE(screen.acceptsTap());
    PictureIfAsked("tutorial-results-victory");
    ExpectBanner("GAME_OVER_VICTORY");
    EXPECT_EQ(covered, 1) << "the battle's cameras are told that the results cover them";
    EXPECT_EQ(GameObject::Find("Frame")->transform()->localScale().x, 1);
    EXPECT_EQ(goldWhenExpanding, "25");
    EXPECT_EQ(expansionWhenCrossing, 1);
    EXPECT_EQ(Gold(), "25");
    EXPECT_EQ(HeartsOf(screen.cell()), (std::vector{Crossed, Crossed, Open}));
    EXPECT_EQ(heart.color, DisabledTint()) << "the crossed heart takes the disabled style";
    EXPECT_EQ(screen.cell().tokenHearts.at(1).crossUIWidget->transform()->localScale(),
              Vector3::one);
    EXPECT_FALSE(Seen("Gorath_Token_Animation_1")) << "no token breaks in a rival's middle match";
    EXPECT_TRUE(screen.framePending());

    Play("tap TapAnywhere");
    float least = Expansion();
    for (int frame = 0; frame < 25; ++frame) {
        Play("wait 0.02");
        // Once the menu has replaced the results the frame may no longer be found, so the lowest
        // height seen until then is kept.
        if (GameObject::Find("Frame/Result")) least = std::min(least, Expansion());
    }
    // Not compared with 0, because the waits can miss the last moments of the collapse.
    EXPECT_LT(least, 0.2f) << "the tap collapses the frame first";
    AwaitScreen("_FrontScreen");
}

TEST_F(GameOverScreenTutorialTest, TheLastWinOverARivalBreaksItsTokenOnce) {
    // A cell has three hearts, so the third win is the last one over this rival.
    GameOverScreen_Tutorial& screen = ShowResults(3, true, {}, 0);
    EXPECT_TRUE(screen.results().breakToken);
    // The rival's own token model stands in the cell, and its own clip breaks it.
    const Ref<GameObject> model = screen.tokenModel();
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->transform()->IsChildOf(screen.cell().modelHolder->transform().get()));
    const Ref<ClipPlayer> clips = model->GetComponent<ClipPlayer>();
    ASSERT_TRUE(clips);
    bool broke = false;
    bool collapsedWhileBreaking = false;
    for (int frame = 0; frame < 600 && !screen.acceptsTap(); ++frame) {
        const bool breaking =
            clips->IsPlaying(GameOverScreen_Tutorial::GORATH_TOKEN_ANIMATION_NAME);
        // Both flags latch: one sighting of the clip is enough to pass, and one look at a frame
        // below full height during the break is enough to fail.
        broke = broke || breaking;
        collapsedWhileBreaking = collapsedWhileBreaking || (breaking && Expansion() < 1);
        Play("wait 0.02");
    }
    ASSERT_TRUE(screen.acceptsTap());
    PictureIfAsked("tutorial-results-token-broken");
    EXPECT_TRUE(broke) << "the token's own clip breaks it";
    EXPECT_EQ(Gold(), "0");
    EXPECT_EQ(HeartsOf(screen.cell()), std::vector(3, Crossed));
    EXPECT_TRUE(Seen("Gorath_Token_Animation_1"));
    EXPECT_FALSE(collapsedWhileBreaking) << "the frame waits for the break";
    EXPECT_LT(model->transform()->localScale().x, 0.1f) << "broken, the token is gone";
    // Unlike after the middle win, no tap is needed to collapse the frame.
    EXPECT_FALSE(screen.framePending());
    EXPECT_EQ(Expansion(), 0) << "the frame has collapsed by itself";
}

TEST_F(GameOverScreenTutorialTest, ADefeatShowsATipFirstAndCrossesNothing) {
    // The step counts wins, three to a rival, and a defeat adds none. Step 1 leaves one heart of
    // rival 1 crossed; step 3, with that rival's break recorded, moves on to rival 4, whose hearts
    // are all open.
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
        Play("wait-for Frame/Rewards/Tip 3\nwait 0.5");
        if (c.step == 1) PictureIfAsked("tutorial-results-defeat-tip");
        ExpectBanner("GAME_OVER_DEFEAT");
        EXPECT_FALSE(screen.acceptsTap()) << "the tip is read for a second first";
        EXPECT_TRUE(
            GameObject::Find("Frame/Rewards/Tip/Icon")->GetComponent<SpriteWidget>()->sprite)
            << "the icon of the tip's kind";
        // The gold waits for the tip: it stays at 0 until the tap below dismisses the tip, then
        // counts to 25.
        EXPECT_EQ(Gold(), "0");
        // The first TapAnywhere dismisses the tip; the second wait is for the one that comes when
        // the results are complete.
        Play("wait-for TapAnywhere 3\ntap TapAnywhere\nwait-for TapAnywhere 6\nwait 0.2");
        EXPECT_FALSE(Shown("Frame/Rewards/Tip"));
        if (c.step == 1) PictureIfAsked("tutorial-results-defeat");
        EXPECT_EQ(Gold(), "25") << c.step;
        EXPECT_EQ(HeartsOf(screen.cell()), c.hearts) << c.step;
        const auto breaks = std::ranges::count_if(model().TipsSeen, [](const std::string& tip) {
            return tip.starts_with("Gorath_Token_Animation_");
        });
        // The counts must be what PutPlayerAt was given: 0, 1 and 0. The last 0 also relies on
        // PutPlayerAt replacing the tips of the round before.
        EXPECT_EQ(breaks, std::ssize(c.tips)) << "no token broke";
    }
    Play("tap TapAnywhere");
    AwaitScreen("_FrontScreen");
}

}  // namespace
}  // namespace gorath
