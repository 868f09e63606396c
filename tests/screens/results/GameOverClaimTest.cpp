/*
 * Plays a won game up to the daily challenge, taps its claim and checks the wallet, the
 * challenge's state, the note that slides in and the blocker over the screen. OpenTheChallenge
 * leads to the claim button, TapClaim sends the claim, and a Continue handler on the results
 * screen marks its success. Failures are set on the service after opening, so that they meet the
 * claim alone. A lost connection lets the player claim again, while other failures lead to the
 * main menu. Tests that claim repeatedly clear the interface and let 11 minutes pass between
 * rounds.
 */
#include "base/math/Rect.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTools.h"
#include "screens/results/ResultsTest.h"
#include "screens/results/TournamentContainerSmall.h"
#include "service/rewards/RewardBranch.h"
#include "service/rewards/RewardItemKinds.h"
#include "support/game/ErrorPopups.h"
#include "support/game/PlayersShapes.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/slideins/SlideInManager.h"

namespace gorath {
namespace {

using ChallengeState = DailyChallenge::DailyChallengeRewardState;

// Adds the claim's steps to the results tests. The claim button must be on the screen before
// TapClaim, and the error popup before TapPopupButton, as neither helper waits for it to appear.
class GameOverClaimTest : public ResultsTest {
protected:
    /// Wins, and runs the results up to the daily challenge's claim.
    void OpenTheChallenge() {
        Open(Outcome::Win);
        // Checked before the wait, so that a challenge which is not ready fails here and not as a
        // button that never came.
        ASSERT_EQ(model().DailyChallenge.state, ChallengeState::Available);
        ASSERT_TRUE(StepUntil([] { return ClaimButton() != nullptr; }, 30));
    }

    void TapClaim() { host.Tap(ScreenPointOf(*ClaimButton()).value()); }

    void TapPopupButton() {
        StepSeconds(0.5);
        // Searched from the error popup down, so that an "Ok" elsewhere on the screen cannot be
        // hit instead.
        host.Tap(
            ScreenPointOf(
                *GameObject::Find("ErrorPopup")->transform()->FindDescendant("Ok")->gameObject())
                .value());
        StepSeconds(0.5);
    }

    static bool SlidesIn() { return static_cast<bool>(GameObject::Find("Slidein_DailyChallenge")); }
};

TEST_F(GameOverClaimTest, AChallengeIsClaimedRenewedAndClaimedAgain) {
    OpenTheChallenge();
    // The size of the prize is left open, so the test remembers the gold and later asks just for
    // more of it.
    const int gold = record().Wallet.at(dto::Common::CurrencyType::Gold);
    TapClaim();
    ASSERT_TRUE(StepUntil([this] { return screen->HasClickHandler(Handler::Continue); }));
    EXPECT_TRUE(SlidesIn());
    EXPECT_GT(record().Wallet.at(dto::Common::CurrencyType::Gold), gold);
    EXPECT_EQ(model().DailyChallenge.state, ChallengeState::Claimed);
    EXPECT_EQ(record().DailyChallengeTier, 1);

    // Once the challenge has run out, the next win makes a new one ready.
    ui().ClearStack(true);
    PassTime(TimeSpan::FromMinutes(11));
    // Checks that the state is Available again, which is what proves that the time passed has
    // renewed the challenge.
    OpenTheChallenge();
    TapClaim();
    ASSERT_TRUE(StepUntil([this] { return screen->HasClickHandler(Handler::Continue); }));
    EXPECT_EQ(record().DailyChallengeTier, 2);
    EXPECT_EQ(model().DailyChallenge.state, ChallengeState::Claimed);
}

// Measures the note, the verdict and the standings as rectangles in the interface root's space,
// for each screen shape. The words must fit inside the note's border, and the note may cover
// neither the verdict nor the standings.
TEST_F(GameOverClaimTest, TheNoteOfTheClaimHoldsItsPrizesClearOfTheVerdict) {
    OpenTheChallenge();
    TapClaim();
    ASSERT_TRUE(StepUntil([this] { return screen->HasClickHandler(Handler::Continue); }));
    // Gives the note of the real claim time to leave, so that the lookups below find the ones made
    // here.
    StepSeconds(3.5);

    // The longest note there is: three prizes, each with its count.
    RewardBranch prizes;
    prizes.Add(std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Gold, 152));
    prizes.Add(std::make_shared<ConsumableRewardItem>(ConsumableConstants::ManaCharge, 4));
    prizes.Add(std::make_shared<ConsumableRewardItem>(ConsumableConstants::PowerCharge, 4));
    const Transform& root = *ui().transform();
    const auto box = [&](const Transform& content) {
        // Extents are half sizes, so they are doubled: extents of 50 by 20 make a rectangle of 100
        // by 40.
        const Bounds bounds = WidgetBounds(root, content);
        return Rect{bounds.min().x, bounds.min().y, bounds.extents.x * 2, bounds.extents.y * 2};
    };
    // The words that a label prints, round its middle.
    const auto words = [&](const Label& label) {
        const Rect area = box(*label.transform());
        // Scales the printed size from the label's units to the root's. A label 200 wide that
        // measures 100 here gives 0.5, so words of 120 by 30 become 60 by 15 and start (100 - 60)
        // / 2 = 20 from the left edge.
        const Vector2 printed = label.printedSize() * (area.width / label.width());
        return Rect{area.x + (area.width - printed.x) / 2, area.y + (area.height - printed.y) / 2,
                    printed.x, printed.y};
    };
    // Inside the frame's gold border, which is thickest along the bottom.
    constexpr float border = 18;
    // Touching edges still count as inside.
    const auto inside = [](Rect inner, Rect outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
               inner.yMax() <= outer.yMax();
    };
    // Goes through the banner's parent because the note has a part called "Title" as well.
    const Ref<Label> verdict = screen->transform()
                                   ->FindDescendant("BannerParent")
                                   ->FindDescendant("Title")
                                   ->GetComponent<Label>();
    ASSERT_TRUE(verdict);
    const Ref<TournamentContainerSmall> standings = FindComponent<TournamentContainerSmall>();
    ASSERT_TRUE(standings);
    for (const ScreenShape& shape : playersShapes) {
        SCOPED_TRACE(shape.name);
        Screen::SetSize(shape.width, shape.height);
        // Lets the layout follow the new screen size before anything is measured.
        Step(30);
        // Made directly, without a claim, so that the note shows the three prizes above whatever
        // the challenge would pay.
        ui().slideInsManager->CreateDailyChallengeSlideIn(prizes);
        StepSeconds(1);
        Picture(std::string("daily_note_") + shape.name);
        const Ref<GameObject> note = GameObject::Find("Slidein_DailyChallenge/Edge/Banner");
        ASSERT_TRUE(note && note->activeInHierarchy());
        // The frame alone: the glow turning behind the icon reaches past it.
        const Vector3 middle = root.InverseTransformPoint(note->transform()->position());
        const Widget& sprite = *note->GetComponent<Widget>();
        // Built from the middle outwards: a sprite 300 wide at 500 reaches from 350 to 650.
        const Rect frame{middle.x - sprite.width() / 2.0f, middle.y - sprite.height() / 2.0f,
                         static_cast<float>(sprite.width()), static_cast<float>(sprite.height())};
        // The border is taken off on both sides, so a frame of 300 by 100 leaves 264 by 64 for the
        // words.
        const Rect within{frame.x + border, frame.y + border, frame.width - 2 * border,
                          frame.height - 2 * border};
        for (const char* part : {"Title", "Message"}) {
            const Label& label = *note->transform()->Find(part)->GetComponent<Label>();
            EXPECT_TRUE(inside(words(label), within)) << part << " \"" << label.text << "\"";
        }
        // Measured again for each shape, since the verdict's place can change with the screen.
        const Rect word = words(*verdict);
        EXPECT_FALSE(frame.Overlaps(word))
            << "the note reaches " << frame.x << ", the verdict " << word.xMax();
        const Rect list = box(*standings->transform());
        // An empty rectangle could pass the overlap check without showing anything.
        ASSERT_GT(list.width, 0);
        EXPECT_FALSE(frame.Overlaps(list))
            << "the note reaches " << frame.y << ", the standings " << list.yMax();
        // Lets this note go before the next shape brings its own.
        StepSeconds(3);
    }
}

TEST_F(GameOverClaimTest, ALostConnectionOffersTheSameClaimAgain) {
    for (const DownloadResult& failure :
         {DownloadResult::TimedOut, DownloadResult::CouldNotConnectServer}) {
        SCOPED_TRACE(failure.ToString());
        OpenTheChallenge();
        // A copy, so it keeps the amounts from before the claim.
        const auto wallet = model().currency;
        service->SetTestDownloadResult(failure);
        TapClaim();
        ASSERT_TRUE(StepUntil([] { return GameObject::Find("ErrorPopup") != nullptr; }));
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        EXPECT_EQ(model().currency, wallet);
        EXPECT_EQ(model().DailyChallenge.state, ChallengeState::Available);

        // Must come before the tap on Ok, because that tap sends the claim again.
        service->SetTestDownloadResult(DownloadResult::Success);
        TapPopupButton();
        ASSERT_TRUE(StepUntil([this] { return screen->HasClickHandler(Handler::Continue); }));
        EXPECT_EQ(model().DailyChallenge.state, ChallengeState::Claimed);
        ui().ClearStack(true);
        PassTime(TimeSpan::FromMinutes(11));
    }
}

// Takes the results down while the claim is still under way. The answer then finds no screen, and
// the blocker must go all the same.
TEST_F(GameOverClaimTest, AScreenGoneBeforeTheAnswerLeavesNoBlockerUp) {
    OpenTheChallenge();
    TapClaim();
    // Shows that the claim is still waiting; without this the test could pass with nothing
    // pending.
    ASSERT_TRUE(ui().otherPopupManager->isBlocking());
    ui().ClearStack(true);
    Step();
    ASSERT_FALSE(screen);
    // Time for the late answer to arrive.
    StepSeconds(3);
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
}

// Runs one test for each failure that has no second try, with the helpers of the claim tests.
class GameOverFailedClaimTest : public GameOverClaimTest,
                                public testing::WithParamInterface<DownloadResult> {};

TEST_P(GameOverFailedClaimTest, GoesBackToTheMenuWithTheProfileAsItWas) {
    OpenTheChallenge();
    const auto wallet = model().currency;
    service->SetTestDownloadResult(GetParam());
    TapClaim();
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("ErrorPopup") != nullptr; }));
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
    TapPopupButton();
    ASSERT_TRUE(StepUntil([] { return Scenes::activeName() == "MainMenu"; }));
    EXPECT_FALSE(screen);
    EXPECT_EQ(model().currency, wallet);
    // Still Available, so the failed claim has not used up the challenge.
    EXPECT_EQ(model().DailyChallenge.state, ChallengeState::Available);
}

INSTANTIATE_TEST_SUITE_P(Failures, GameOverFailedClaimTest,
                         testing::Values(DownloadResult::Failure,
                                         DownloadResult::ServerRunningOldVersion),
                         [](const testing::TestParamInfo<DownloadResult>& info) {
                             // Becomes the end of the test's name, so each result needs a text of
                             // its own made of letters, digits and underscores.
                             return info.param.ToString();
                         });

TEST_F(GameOverClaimTest, TheChallengeIsNeverOfferedAfterALossNorWhenNotReady) {
    Open(Outcome::Lose);
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(FindComponent<DailyChallengePopup>());

    ui().ClearStack(true);
    // Set in both the model and the record, so that the two agree that the challenge is taken.
    model().DailyChallenge.state = ChallengeState::Claimed;
    record().DailyChallengeReward = dto::Common::DailyChallengeRewardStateType::Claimed;
    Open(Outcome::Win);
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(FindComponent<DailyChallengePopup>());
}

}  // namespace
}  // namespace gorath
