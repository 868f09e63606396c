#include <optional>

#include "app/OnlineSettingsValues.h"
#include "engine/scene/Scenes.h"
#include "screens/results/ResultsTest.h"
#include "screens/results/RewardedVideo.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {
namespace {

class GameOverDoubleUpTest : public ResultsTest {
protected:
    GameOverDoubleUpTest() {
        OnlineSettingsValues::current().gameOverDoubleUp = 1;
        RewardedVideo::standIn() = {.available = true,
                                    .play = [this](Action<bool> watched) { video = watched; }};
    }

    /// Wins, and runs the results until the double-up is on offer.
    void OpenTheOffer() {
        Open(Outcome::Win);
        tokens = battle().CurrencyRewardItems.at(GameCurrencyConstants::Token);
        ASSERT_GT(tokens, 0);
        ASSERT_TRUE(StepUntil([this] { return screen->HasClickHandler(Handler::TokenRow); }, 30));
        ASSERT_TRUE(screen->_doubleUpButton->activeInHierarchy());
        Picture("doubleup");
    }

    void TapDoubleUp() { host.Tap(ScreenPointOf(*screen->_doubleUpButton).value()); }

    /// Tokens shown once the token row has gone.
    int TokensWhenTheRowHasGone() {
        EXPECT_TRUE(StepUntil([this] { return !screen->_tokenIcon->activeSelf(); }, 10));
        return screen->_lblTokenEarnedValue->Value;
    }

    std::optional<Action<bool>> video;
    int tokens = 0;
};

TEST_F(GameOverDoubleUpTest, AWatchedVideoDoublesTheTokensShown) {
    OpenTheOffer();
    TapDoubleUp();
    ASSERT_TRUE(video);
    EXPECT_FALSE(screen->_doubleUpButton->activeSelf());
    EXPECT_TRUE(ui().otherPopupManager->isBlocking());
    (*video)(true);
    EXPECT_EQ(TokensWhenTheRowHasGone(), 2 * tokens);
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
    ASSERT_TRUE(RunToEnd());
}

TEST_F(GameOverDoubleUpTest, ATapOrAnUnrewardedVideoLeavesTheTokensAsTheyWere) {
    for (const bool tap : {true, false}) {
        SCOPED_TRACE(tap ? "tap" : "unrewarded video");
        OpenTheOffer();
        if (tap) {
            TapScreen();
        } else {
            TapDoubleUp();
            ASSERT_TRUE(video);
            (*video)(false);
        }
        EXPECT_EQ(TokensWhenTheRowHasGone(), tokens);
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        ASSERT_TRUE(RunToEnd());
        ui().ClearStack(true);
        video.reset();
    }
}

TEST_F(GameOverDoubleUpTest, ALostConnectionOffersTheClaimAgain) {
    OpenTheOffer();
    TapDoubleUp();
    service->SetTestDownloadResult(DownloadResult::TimedOut);
    (*video)(true);
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("ErrorPopup") != nullptr; }));
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
    EXPECT_EQ(screen->_lblTokenEarnedValue->Value, tokens);

    service->SetTestDownloadResult(DownloadResult::Success);
    StepSeconds(0.5);
    host.Tap(ScreenPointOf(
                 *GameObject::Find("ErrorPopup")->transform()->FindDescendant("Ok")->gameObject())
                 .value());
    EXPECT_EQ(TokensWhenTheRowHasGone(), 2 * tokens);
}

TEST_F(GameOverDoubleUpTest, AFailedClaimGoesBackToTheMenu) {
    OpenTheOffer();
    TapDoubleUp();
    service->SetTestDownloadResult(DownloadResult::Failure);
    (*video)(true);
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("ErrorPopup") != nullptr; }));
    StepSeconds(0.5);
    host.Tap(ScreenPointOf(
                 *GameObject::Find("ErrorPopup")->transform()->FindDescendant("Ok")->gameObject())
                 .value());
    ASSERT_TRUE(StepUntil([] { return Scenes::activeName() == "MainMenu"; }));
    EXPECT_FALSE(screen);
}

TEST_F(GameOverDoubleUpTest, TheDailyChallengeIsDoubledOnlyByAWatchedVideo) {
    std::vector<int> gains;
    for (const bool rewarded : {false, true}) {
        OpenTheOffer();
        TapScreen();
        ASSERT_TRUE(StepUntil([] { return ClaimButton() != nullptr; }, 30));
        const Ref<DailyChallengePopup> popup = FindComponent<DailyChallengePopup>();
        ASSERT_TRUE(popup->_doubleUpButton->activeInHierarchy());
        const int gold = record().Wallet.at(dto::CurrencyType::Gold);
        host.Tap(ScreenPointOf(*popup->_doubleUpButton).value());
        ASSERT_TRUE(video);
        (*video)(rewarded);
        ASSERT_TRUE(StepUntil([this] { return screen->HasClickHandler(Handler::Continue); }));
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        gains.push_back(record().Wallet.at(dto::CurrencyType::Gold) - gold);
        ui().ClearStack(true);
        PassTime(TimeSpan::FromMinutes(11));
        video.reset();
    }
    EXPECT_GT(gains[0], 0);
    EXPECT_EQ(gains[1], 2 * gains[0]);
}

}  // namespace
}  // namespace gorath
