/*
 * Works the testers' popup by taps and checks what it sends to the offline service on closing.
 * Plus, Minus, Min and Max only change amounts queued in the popup; Close sends them, and the
 * celebration callback then applies the rewards to the local profile. The tests therefore compare
 * two things: record(), which is the service's side, and model(), which is the client's copy.
 * Queued amounts, a changed tutorial step and a changed language each take a different course on
 * closing.
 */
#include <gmock/gmock.h>

#include "devtools/cheats/MetaTestPopup.h"
#include "engine/host/SteppedHost.h"
#include "engine/ui/ScreenElement.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Strings.h"
#include "gamedata/InterfaceStaticData.h"
#include "support/ExpectedErrors.h"
#include "support/game/ProfileTest.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

constexpr auto gold = GameCurrencyConstants::Gold;
constexpr auto tokens = GameCurrencyConstants::Token;

/// The testers' popup over the offline service's player, worked by taps.
class MetaTestPopupTest : public ProfileTest {
protected:
    MetaTestPopupTest() {
        Strings::Init();
        Strings::SetLanguage(Strings::DefaultLanguage());
    }
    // Gibberish is a static setting of Strings, so a test that switched it on would otherwise pass
    // it to the next one.
    ~MetaTestPopupTest() override { Strings::SetGibberish(false); }

    static OtherPopUpManager& popups() { return *UIController::instance()->otherPopupManager; }

    void Open() {
        // As the main menu does, the celebration applies the pending rewards.
        popups().CreateMetaTestPopup([this] {
            ++celebrations;
            profile().AddAndClearReward();
        });
        // The popup needs these steps to appear before it can be looked up.
        Step(2);
        shown = FindComponent<MetaTestPopup>();
    }

    void Tap(std::string_view path, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // Steps before every tap and finds the object again, since an earlier tap may have
            // moved or rebuilt it. A failed assertion leaves only this method, not the test that
            // called it.
            Step(2);
            const Ref<GameObject> object = GameObject::Find(path);
            ASSERT_TRUE(object) << path;
            host.Tap(ScreenPointOf(*object).value());
        }
    }

    /// Closes and waits until the popup has gone and the blocker is down again.
    void Close() {
        Tap("Frame/Close");
        Step(2);
        // Both conditions are needed: the popup can be hidden while its requests are still under
        // way and the blocker is up.
        Await([this] { return !shown->gameObject()->activeSelf() && !popups().isBlocking(); });
        StepSeconds(1);
    }

    std::string Shown(std::string_view row) {
        return GameObject::Find(std::string(row) + "/Value")->GetComponent<Label>()->text;
    }

    Ref<MetaTestPopup> popup() const { return shown; }

    Ref<MetaTestPopup> shown;

    // Taps go through the same world that Step advances, so a tap takes effect in the order the
    // test writes it.
    SteppedHost host{world, frameSeconds};
    int celebrations = 0;
};

TEST_F(MetaTestPopupTest, SendsEveryQueuedAmountOnCloseAndThenCelebrates) {
    // These are copies taken before the popup opens, so later changes to the model do not move the
    // baseline.
    const auto wallet = model().currency;
    const int level = model().levels.at(ExperienceType::Normal).level;
    const int points = model().BattlePoints;
    Open();
    // Three up and one down leave two steps of 1000, hence the 2000 expected below.
    Tap("Frame/Gold/Plus", 3);
    Tap("Frame/Gold/Minus");
    Tap("Frame/SkinTokens/Plus");
    Tap("Frame/Level/Plus", 2);
    Tap("Frame/BattlePoints/Plus", 4);
    Tap("Frame/XpBoosters/Plus");
    EXPECT_EQ(Shown("Frame/Gold"), std::to_string(wallet.at(gold) + 2000));
    // Levels count from 0, and read from 1.
    EXPECT_EQ(Shown("Frame/Level"), std::to_string(level + 3));
    Close();

    // Five different amounts were sent, yet the celebration runs once, after all of them.
    EXPECT_EQ(celebrations, 1);
    // The two new levels pay gold of their own.
    EXPECT_GE(record().Wallet.at(dto::Common::CurrencyType::Gold), wallet.at(gold) + 2000);
    EXPECT_EQ(record().Wallet.at(dto::Common::CurrencyType::Token), wallet.at(tokens) + 50);
    // Equality with the record shows that the client applied the rewards granted, not its own
    // estimate from the queue.
    EXPECT_EQ(model().currency.at(gold), record().Wallet.at(dto::Common::CurrencyType::Gold));
    EXPECT_EQ(model().levels.at(ExperienceType::Normal).level, level + 2);
    EXPECT_EQ(model().BattlePoints, points + 4);
    EXPECT_EQ(model().Consumables.at(ConsumableConstants::ExperienceBoost), 1);
    EXPECT_FALSE(popup()->gameObject()->activeSelf());

    Open();
    // Opening again must start from nothing, or the amounts already granted would be sent a second
    // time.
    const MetaTestPopup::Queued empty = popup()->queued();
    EXPECT_EQ(empty.gold + empty.levels + empty.skinTokens + empty.battlePoints + empty.xpBoosters,
              0);
}

TEST_F(MetaTestPopupTest, AmountsStayInTheirBounds) {
    const int last = design().Levels.back().level;
    Open();
    // Nothing is queued yet, so a Minus here would go below zero if there were no lower bound.
    Tap("Frame/Gold/Minus");
    Tap("Frame/SkinTokens/Minus");
    Tap("Frame/Level/Max");
    Tap("Frame/Level/Plus");
    Tap("Frame/Tutorial/Max");
    Tap("Frame/Tutorial/Plus");
    const MetaTestPopup::Queued queued = popup()->queued();
    EXPECT_EQ(queued.gold, 0);
    EXPECT_EQ(queued.skinTokens, 0);
    // The queue holds levels to add, not the level to reach, so the current level is added before
    // comparing with the last one.
    EXPECT_EQ(queued.levels + model().levels.at(ExperienceType::Normal).level, last);
    // The step counts finished matches, so its highest value is the number of matches and not one
    // less.
    EXPECT_EQ(queued.tutorialStep, static_cast<int>(InterfaceStaticData::tutorialMatches().size()));
    Tap("Frame/Tutorial/Min");
    Tap("Frame/Tutorial/Minus");
    EXPECT_EQ(popup()->queued().tutorialStep, 0);

    // Restore the step so that closing sends the level, which stops at the last.
    Tap("Frame/Tutorial/Plus", model().TutorialMatches);
    Close();
    EXPECT_EQ(model().levels.at(ExperienceType::Normal).level, last);
}

TEST_F(MetaTestPopupTest, AChangedTutorialStepIsSentAlone) {
    const auto wallet = record().Wallet;
    Open();
    // Gold is queued as well, to show that a changed tutorial step leaves it unsent: the wallet
    // stays as it was and nothing is celebrated.
    Tap("Frame/Gold/Plus");
    Tap("Frame/Tutorial/Min");
    Close();
    EXPECT_EQ(record().TutorialStep, 0);
    EXPECT_EQ(record().Wallet, wallet);
    EXPECT_EQ(celebrations, 0);
}

TEST_F(MetaTestPopupTest, ALanguageOrGibberishChangeRebuildsAndSendsNothing) {
    ASSERT_GE(Strings::languages().size(), 1u);
    for (const std::string toggle : {"Frame/Language", "Frame/Gibberish"}) {
        // Read anew in each round, since the last Close of a round may itself have sent something.
        const auto wallet = record().Wallet;
        const auto language = Strings::Language();
        Open();
        Tap("Frame/Gold/Plus");
        Tap("Frame/XpBoosters/Plus");
        Tap(toggle);
        // With a single language the tap changes nothing, so there is no rebuild to check.
        if (toggle == "Frame/Language" && Strings::Language() == language) continue;
        Close();
        EXPECT_EQ(record().Wallet, wallet) << toggle;
        EXPECT_EQ(celebrations, 0) << toggle;

        Strings::SetLanguage(language);
        Strings::SetGibberish(false);
        Open();
        // Gold starts at 0 on opening, while a queued booster outlives a close that did not send
        // it. The bound is at least 1, because the count may build up over the rounds.
        EXPECT_EQ(popup()->queued().gold, 0) << toggle;
        EXPECT_GE(popup()->queued().xpBoosters, 1) << toggle;
        Close();
    }
}

TEST_F(MetaTestPopupTest, AFailedGrantDoesNotStopTheOthers) {
    for (const DownloadResult& failure :
         {DownloadResult::TimedOut, DownloadResult::CouldNotConnectServer,
          DownloadResult::Failure}) {
        const auto wallet = record().Wallet;
        const int points = model().BattlePoints;
        const int before = celebrations;
        Open();
        Tap("Frame/Gold/Plus");
        Tap("Frame/BattlePoints/Plus");
        // Set after opening and reset after closing, so only the requests sent by Close fail.
        service->SetTestDownloadResult(failure);
        Close();
        service->SetTestDownloadResult(DownloadResult::Success);
        // The celebration still takes place after a failure; it simply has nothing to add, as the
        // unchanged wallet and points show.
        EXPECT_EQ(celebrations, before + 1) << failure.ToString();
        EXPECT_EQ(record().Wallet, wallet) << failure.ToString();
        EXPECT_EQ(model().BattlePoints, points) << failure.ToString();
        // A failed amount is dropped and not kept for another try.
        EXPECT_EQ(popup()->queued().gold, 0) << failure.ToString();
        EXPECT_FALSE(popups().isBlocking()) << failure.ToString();
        // Removes the error popups, which would otherwise cover the buttons tapped in the next
        // round.
        Popup::ClosePopups();
        Step(2);
    }
}

TEST_F(MetaTestPopupTest, AFailedTutorialStepShowsItsErrorAndKeepsTheProfile) {
    for (const DownloadResult& failure :
         {DownloadResult::TimedOut, DownloadResult::CouldNotConnectServer, DownloadResult::Failure,
          DownloadResult::ServerRunningOldVersion}) {
        const int matches = record().TutorialStep;
        Open();
        // The step is changed so that Close has a tutorial request to send, which then meets the
        // failure set below.
        Tap("Frame/Tutorial/Min");
        service->SetTestDownloadResult(failure);
        Close();
        service->SetTestDownloadResult(DownloadResult::Success);
        EXPECT_EQ(record().TutorialStep, matches) << failure.ToString();
        // The client must not run ahead of the service: both keep the old step when the request
        // fails.
        EXPECT_EQ(model().TutorialMatches, matches) << failure.ToString();
        EXPECT_FALSE(popups().isBlocking()) << failure.ToString();
        // Checks only that some text is visible, as the wording differs with the kind of failure.
        EXPECT_THAT(VisibleTexts(), testing::Not(testing::IsEmpty())) << failure.ToString();
        Popup::ClosePopups();
        Step(2);
    }
}

}  // namespace
}  // namespace gorath
