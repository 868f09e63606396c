/*
 * Checks what taps, the back key and direct calls of SkipSequence do to the running results: what
 * they cut short, what they must not lose, and when they are ignored. Tests that need a skip to
 * count go through AwaitStars first, since the intro takes none. After that a skip hurries the
 * running step to its end, unless it follows the last one too closely. The defeat tip and the end
 * of the sequence each wait on a click handler, by which the tests tell where the screen is.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTweens.h"
#include "screens/results/GameOverScreenStars.h"
#include "screens/results/ResultsTest.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {
namespace {

class GameOverSkipTest : public ResultsTest {
protected:
    /// Steps until the intro has played and the first star has begun.
    void AwaitStars() {
        // The call to front() needs at least one active star, so a screen must be open. A failed
        // ASSERT here leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(StepUntil([this] { return screen->activeBpIcons.front()->sprite->enabled(); }));
    }
};

TEST_F(GameOverSkipTest, ATapDuringTheIntroChangesNothing) {
    Open(Outcome::Win);
    Step(3);
    TapScreen();
    EXPECT_LT(screen->_animation->transform()->localScale().x, 1);
    // Nor does it start the debounce: the next skip acts at once.
    AwaitStars();
    screen->SkipSequence();
    // The clip shows its end from the next frame on.
    Step();
    EXPECT_FLOAT_EQ(screen->activeBpIcons.front()->transform()->localScale().x, 1);
}

TEST_F(GameOverSkipTest, TappingThroughEndsWhereRunningDoes) {
    Open(Outcome::Win);
    const RewardBranch rewards = battle();
    const int pointsBefore = screen->shownEntry()->BattlePoints;
    AwaitStars();
    double seconds = 0;
    double waited = 0;
    // The limit ends the loop if Continue never comes, so a stuck sequence fails the check below
    // instead of hanging.
    while (!screen->HasClickHandler(Handler::Continue) && waited < 60) {
        if (const Ref<GameObject> claim = ClaimButton()) host.Tap(ScreenPointOf(*claim).value());
        TapScreen();
        // A reward celebration plays its pages out whatever the taps; only the screen's own
        // sequence is timed.
        const bool celebrating = static_cast<bool>(Celebration());
        StepSeconds(0.2);
        if (!celebrating) seconds += 0.25;
        waited += 0.25;
    }
    ASSERT_TRUE(screen->HasClickHandler(Handler::Continue));
    // Left to run, the same sequence takes over ten seconds.
    EXPECT_LT(seconds, 8);
    EXPECT_EQ(screen->_lblGoldEarnedValue->Value,
              rewards.CurrencyRewardItems.at(GameCurrencyConstants::Gold));
    EXPECT_EQ(screen->_lblTokenEarnedValue->Value,
              rewards.CurrencyRewardItems.at(GameCurrencyConstants::Token));
    EXPECT_EQ(screen->shownEntry()->BattlePoints,
              pointsBefore + rewards.BattlePointRewardItem.Amount);
    EXPECT_FALSE(screen->_coinIcon->activeSelf());
}

TEST_F(GameOverSkipTest, EachRowShowsItsWholeAmountForAMomentHoweverFastTheTaps) {
    Open(Outcome::Win);
    const RewardBranch rewards = battle();
    const int ratingBefore = screen->_lblMMREarnedValue->Value;
    AwaitStars();
    // The rows refer to the screen's own members, so the screen must outlive them.
    struct Row {
        const Ref<GameObject>& row;
        const Ref<AnimatedNumberLabel>& counter;
        int amount;
        double shownSeconds = 0;
    } rows[] = {
        {screen->_MMRIcon, screen->_lblMMREarnedValue, ratingBefore + rewards.MMRRewardItem.Amount},
        {screen->_coinIcon, screen->_lblGoldEarnedValue,
         rewards.CurrencyRewardItems.at(GameCurrencyConstants::Gold)},
        {screen->_tokenIcon, screen->_lblTokenEarnedValue,
         rewards.CurrencyRewardItems.at(GameCurrencyConstants::Token)},
    };
    // Skips on every pass, although those too close to the last do nothing, until the list begins
    // to show.
    for (int frame = 0; frame < 300 && screen->listHolderWidget->alpha() == 0; ++frame) {
        screen->SkipSequence();
        StepSeconds(1.0 / 60);
        for (Row& row : rows) {
            // Only time with the full amount on show counts; 0.4 seconds is about 24 passes of
            // 1/60.
            if (row.row->activeSelf() && row.counter->Value == row.amount)
                row.shownSeconds += 1.0 / 60;
        }
    }
    for (const Row& row : rows) {
        EXPECT_GE(row.shownSeconds, 0.4) << row.row->name();
    }
}

TEST_F(GameOverSkipTest, ASkipWithinATenthOfASecondOfTheLastIsIgnored) {
    Open(Outcome::Win);
    AwaitStars();
    screen->SkipSequence();
    // The expansion waits half a second before its first row.
    Step(2);
    // Two frames after the first skip this one is dropped; had it acted, it would have ended the
    // half-second wait and brought the rating row up.
    screen->SkipSequence();
    Step(1);
    EXPECT_FALSE(screen->_MMRIcon->activeSelf());

    // A tenth of a second clears the debounce, so the next skip takes the rating to its full count
    // within the call, with no step in between.
    StepSeconds(0.1);
    const int rating = screen->_lblMMREarnedValue->Value;
    screen->SkipSequence();
    EXPECT_EQ(screen->_lblMMREarnedValue->Value, rating + battle().MMRRewardItem.Amount);
}

TEST_F(GameOverSkipTest, TheDefeatTipWaitsForATapWhateverTheTime) {
    Open(Outcome::Lose);
    ASSERT_TRUE(StepUntil([this] { return screen->HasClickHandler(Handler::DefeatTip); }));
    StepSeconds(10);
    EXPECT_TRUE(screen->_tipHolder->activeSelf());
    TapScreen();
    // The handler goes with the tap itself, while the holder may take up to a second more to hide.
    EXPECT_FALSE(screen->HasClickHandler(Handler::DefeatTip));
    ASSERT_TRUE(StepUntil([this] { return !screen->_tipHolder->activeSelf(); }, 1));
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(screen->showsDaily());
}

TEST_F(GameOverSkipTest, TheBackKeyLeavesOnceTheSequenceHasEnded) {
    Open(Outcome::Lose);
    ASSERT_TRUE(StepUntil([this] { return screen->HasClickHandler(Handler::DefeatTip); }));
    // Escape does the work of a tap: here it ends the tip, and later it takes the Continue step.
    host.PressKey(Key::Escape);
    EXPECT_FALSE(screen->HasClickHandler(Handler::DefeatTip));
    ASSERT_TRUE(RunToEnd());

    host.PressKey(Key::Escape);
    // The second skip of the same press completes the reverse of the expansion at once.
    EXPECT_EQ(screen->frameResultTween->factor(), 0);
    EXPECT_FALSE(screen->HasClickHandler(Handler::Continue));
    ASSERT_TRUE(StepUntil([] { return Scenes::activeName() == "MainMenu"; }));
}

}  // namespace
}  // namespace gorath
