#include "engine/scene/Scenes.h"
#include "screens/results/ResultsTest.h"
#include "support/game/ErrorPopups.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

using ChallengeState = DailyChallenge::DailyChallengeRewardState;

class GameOverClaimTest : public ResultsTest {
protected:
    /// Wins, and runs the results up to the daily challenge's claim.
    void OpenTheChallenge() {
        Open(Outcome::Win);
        ASSERT_EQ(model().DailyChallenge.state, ChallengeState::Available);
        ASSERT_TRUE(StepUntil([] { return ClaimButton() != nullptr; }, 30));
    }

    void TapClaim() { host.Tap(ScreenPointOf(*ClaimButton()).value()); }

    void TapPopupButton() {
        StepSeconds(0.5);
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
    OpenTheChallenge();
    TapClaim();
    ASSERT_TRUE(StepUntil([this] { return screen->HasClickHandler(Handler::Continue); }));
    EXPECT_EQ(record().DailyChallengeTier, 2);
    EXPECT_EQ(model().DailyChallenge.state, ChallengeState::Claimed);
}

TEST_F(GameOverClaimTest, ALostConnectionOffersTheSameClaimAgain) {
    for (const DownloadResult& failure :
         {DownloadResult::TimedOut, DownloadResult::CouldNotConnectServer}) {
        SCOPED_TRACE(failure.ToString());
        OpenTheChallenge();
        const auto wallet = model().currency;
        service->SetTestDownloadResult(failure);
        TapClaim();
        ASSERT_TRUE(StepUntil([] { return GameObject::Find("ErrorPopup") != nullptr; }));
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        EXPECT_EQ(model().currency, wallet);
        EXPECT_EQ(model().DailyChallenge.state, ChallengeState::Available);

        service->SetTestDownloadResult(DownloadResult::Success);
        TapPopupButton();
        ASSERT_TRUE(StepUntil([this] { return screen->HasClickHandler(Handler::Continue); }));
        EXPECT_EQ(model().DailyChallenge.state, ChallengeState::Claimed);
        ui().ClearStack(true);
        PassTime(TimeSpan::FromMinutes(11));
    }
}

TEST_F(GameOverClaimTest, AScreenGoneBeforeTheAnswerLeavesNoBlockerUp) {
    OpenTheChallenge();
    TapClaim();
    ASSERT_TRUE(ui().otherPopupManager->isBlocking());
    ui().ClearStack(true);
    Step();
    ASSERT_FALSE(screen);
    StepSeconds(3);
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
}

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
    EXPECT_EQ(model().DailyChallenge.state, ChallengeState::Available);
}

INSTANTIATE_TEST_SUITE_P(Failures, GameOverFailedClaimTest,
                         testing::Values(DownloadResult::Failure,
                                         DownloadResult::ServerRunningOldVersion),
                         [](const testing::TestParamInfo<DownloadResult>& info) {
                             return info.param.ToString();
                         });

TEST_F(GameOverClaimTest, TheChallengeIsNeverOfferedAfterALossNorWhenNotReady) {
    Open(Outcome::Lose);
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(FindComponent<DailyChallengePopup>());

    ui().ClearStack(true);
    model().DailyChallenge.state = ChallengeState::Claimed;
    record().DailyChallengeReward = dto::Common::DailyChallengeRewardStateType::Claimed;
    Open(Outcome::Win);
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(FindComponent<DailyChallengePopup>());
}

}  // namespace
}  // namespace gorath
