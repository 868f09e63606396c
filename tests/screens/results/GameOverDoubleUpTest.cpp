#include <algorithm>
#include <optional>

#include "app/OnlineSettingsValues.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "foundation/sound/AudioSourceData.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/sound/GorathAudioPlayer.h"
#include "platform/ads/VideoAdsManager.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/SystemInfo.h"
#include "screens/results/ResultsTest.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {
namespace {

// The constructor must finish before a game is opened, since it both turns the offer on and has a
// video cached.
class GameOverDoubleUpTest : public ResultsTest {
protected:
    /// The video service's stand-in, with a video ready.
    GameOverDoubleUpTest() {
        OnlineSettingsValues::current().gameOverDoubleUp = 1;
        SystemInfo::current().locale = "en_GB.UTF-8";
        auto stand = std::make_unique<AdMediationSdk>();
        // The pointer is taken before ownership moves to the installed instance, and is good for
        // as long as that stays installed.
        sdk = stand.get();
        // Set before caching starts, so that there is a video to be had when it asks.
        sdk->hasFill = true;
        AdMediationSdk::Install(std::move(stand));
        VideoAdsManager::instance().StartCachingVideo();
        Step();
    }

    /// Taps the double-up, and lets the video end as `outcome`.
    void Watch(AdMediationSdk::Outcome outcome) {
        // Chosen before the tap, as the tap is what starts the video.
        sdk->nextOutcome = outcome;
        TapDoubleUp();
        Step(2);
    }

    /// Wins, and runs the results until the double-up is on offer.
    void OpenTheOffer() {
        Open(Outcome::Win);
        tokens = battle().CurrencyRewardItems.at(GameCurrencyConstants::Token);
        // With no tokens, twice the amount would equal the amount, and the tests could not tell
        // the two apart.
        ASSERT_GT(tokens, 0);
        ASSERT_TRUE(StepUntil([this] { return screen->HasClickHandler(Handler::TokenRow); }, 30));
        ASSERT_TRUE(screen->_doubleUpButton->activeInHierarchy());
        Picture("doubleup");
    }

    void TapDoubleUp() { host.Tap(ScreenPointOf(*screen->_doubleUpButton).value()); }

    /// Tokens shown once the token row has gone.
    int TokensWhenTheRowHasGone() {
        // An EXPECT, because ASSERT returns without a value and cannot be used in a method that
        // returns an int. The number is read even after a timeout.
        EXPECT_TRUE(StepUntil([this] { return !screen->_tokenIcon->activeSelf(); }, 10));
        return screen->_lblTokenEarnedValue->Value;
    }

    AdMediationSdk* sdk = nullptr;
    int tokens = 0;
};

TEST_F(GameOverDoubleUpTest, AWatchedVideoDoublesTheTokensShown) {
    const Ref<GorathAudioManager> sounds = GorathAudioManager::instance();
    sounds->Load();
    ASSERT_TRUE(StepUntil([&] { return sounds->isDone; }));
    const MainMenuAudio& audio = GorathAudioManager::GetMainMenuAudio();
    // Compares addresses, so it has to be given the very definition that the player uses; that is
    // why `audio` is a reference.
    const auto isSounding = [&](const AudioClipData& definition) {
        return std::ranges::any_of(sounds->player->audioSourceList, [&](const auto& source) {
            return source->clipData == &definition && source->audioSource->isPlaying();
        });
    };
    OpenTheOffer();
    // The first count's ticking must be over, or it would be taken for ticking of the doubled
    // count.
    ASSERT_FALSE(isSounding(audio.CountUpTokens));

    sdk->nextOutcome = AdMediationSdk::Outcome::Watched;
    TapDoubleUp();
    // The doubled count goes on without the ticking of the first one, and ends as it did.
    bool ticked = false;
    bool ended = false;
    // Looks at each frame, since a short sound could start and stop between two wider checks. The
    // limit of 600 frames ends the loop if the row stays.
    for (int frame = 0; frame < 600 && screen->_tokenIcon->activeSelf(); ++frame) {
        Step();
        ticked = ticked || isSounding(audio.CountUpTokens);
        ended = ended || isSounding(audio.CountUpTokensEnd);
    }
    EXPECT_FALSE(ticked);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(screen->_doubleUpButton->activeSelf());
    // With 5 tokens earned, the row must end at 10.
    EXPECT_EQ(TokensWhenTheRowHasGone(), 2 * tokens);
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
    ASSERT_TRUE(RunToEnd());
}

TEST_F(GameOverDoubleUpTest, ATapOrAVideoWithoutItsRewardLeavesTheTokensAsTheyWere) {
    using enum AdMediationSdk::Outcome;
    // The empty optional stands for a tap past the offer with no video at all; it shows as -1 in
    // the trace.
    for (const std::optional<AdMediationSdk::Outcome> video :
         {std::optional<AdMediationSdk::Outcome>{}, {Skipped}, {FailsToShow}}) {
        SCOPED_TRACE(video ? static_cast<int>(*video) : -1);
        OpenTheOffer();
        if (video) {
            Watch(*video);
        } else {
            TapScreen();
        }
        EXPECT_EQ(TokensWhenTheRowHasGone(), tokens);
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        ASSERT_TRUE(RunToEnd());
        ui().ClearStack(true);
        PassTime(TimeSpan::FromMinutes(11));
    }
}

TEST_F(GameOverDoubleUpTest, ALostConnectionOffersTheClaimAgain) {
    OpenTheOffer();
    service->SetTestDownloadResult(DownloadResult::TimedOut);
    Watch(AdMediationSdk::Outcome::Watched);
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("ErrorPopup") != nullptr; }));
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
    // The video has been watched, but the count stays plain until the service has accepted the
    // claim.
    EXPECT_EQ(screen->_lblTokenEarnedValue->Value, tokens);

    // Set before Ok is tapped, as that repeats the claim without another video.
    service->SetTestDownloadResult(DownloadResult::Success);
    StepSeconds(0.5);
    host.Tap(ScreenPointOf(
                 *GameObject::Find("ErrorPopup")->transform()->FindDescendant("Ok")->gameObject())
                 .value());
    EXPECT_EQ(TokensWhenTheRowHasGone(), 2 * tokens);
}

// Unlike a lost connection, this failure gives no second try: Ok leaves the results for the main
// menu.
TEST_F(GameOverDoubleUpTest, AFailedClaimGoesBackToTheMenu) {
    OpenTheOffer();
    service->SetTestDownloadResult(DownloadResult::Failure);
    Watch(AdMediationSdk::Outcome::Watched);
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
    // The skipped video comes first, so gains[0] is the plain prize and gains[1] the one to
    // compare with it.
    for (const auto outcome :
         {AdMediationSdk::Outcome::Skipped, AdMediationSdk::Outcome::Watched}) {
        OpenTheOffer();
        // Passes over the offer for the tokens, so that the video is left for the challenge.
        TapScreen();
        ASSERT_TRUE(StepUntil([] { return ClaimButton() != nullptr; }, 30));
        const Ref<DailyChallengePopup> popup = FindComponent<DailyChallengePopup>();
        ASSERT_TRUE(popup->_doubleUpButton->activeInHierarchy());
        // Read anew in each round, so that the first round's prize does not count towards the
        // second.
        const int gold = record().Wallet.at(dto::Common::CurrencyType::Gold);
        sdk->nextOutcome = outcome;
        host.Tap(ScreenPointOf(*popup->_doubleUpButton).value());
        ASSERT_TRUE(StepUntil([this] { return screen->HasClickHandler(Handler::Continue); }));
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        gains.push_back(record().Wallet.at(dto::Common::CurrencyType::Gold) - gold);
        ui().ClearStack(true);
        PassTime(TimeSpan::FromMinutes(11));
    }
    EXPECT_GT(gains[0], 0);
    // A plain prize of 50 would have to become 100. This also needs both rounds to have the same
    // prize before doubling.
    EXPECT_EQ(gains[1], 2 * gains[0]);
}

}  // namespace
}  // namespace gorath
