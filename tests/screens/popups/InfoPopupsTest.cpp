/*
 * Drives the countdown popup for a battle in progress and the welcome popup, stepping frames and
 * reading the texts on screen. The countdown is measured against a service clock that the tests
 * move by hand. Where Hold is passed, a popup that wants to close leaves its close operation in
 * held, and it stays up with the blocker raised until the test calls that operation.
 */
#include <memory>
#include <string>

#include "app/GameManager.h"
#include "base/time/DateTime.h"
#include "engine/widgets/Label.h"
#include "screens/popups/FrontScreenPopupTest.h"
#include "screens/popups/GameInProgressPopup.h"
#include "service/DefaultServer.h"
#include "support/game/ErrorPopups.h"

namespace gorath {

namespace {

/// A service whose clock the test sets.
class ClockServer : public DefaultServer {
public:
    DateTime ServerTime() const override { return now; }
    DateTime now{2030, 3, 4, 12, 0, 0, DateTimeKind::Utc};
};

class InfoPopupsTest : public FrontScreenPopupTest {
protected:
    InfoPopupsTest() { GameManager::instance()->Server = server; }
    // The replaced clock is static state, so it is reset here; otherwise the year 2031 set by one
    // test would reach the next.
    ~InfoPopupsTest() override { DateTime::SetClock({}); }

    // Initialised before the constructor body runs, so the pointer handed to GameManager there is
    // already set.
    std::shared_ptr<ClockServer> server = std::make_shared<ClockServer>();
};

TEST_F(InfoPopupsTest, TheCountdownShowsMinutesAndTwoDigitsOfSeconds) {
    struct Case {
        double seconds;
        std::string shown;
    };
    // 187 seconds are 3 minutes and 7 seconds. Fractions are cut off, so 0.5 gives "0 : 00",
    // negative spans stop at zero, and an hour stays in minutes.
    const Case cases[] = {
        {187, "3 : 07"}, {765, "12 : 45"}, {10, "0 : 10"},  {9, "0 : 09"},
        {0.5, "0 : 00"}, {-0.5, "0 : 00"}, {-75, "0 : 00"}, {3600, "60 : 00"},
    };
    for (const auto& [seconds, shown] : cases) {
        EXPECT_EQ(GameInProgressPopup::CountdownText(TimeSpan::FromSeconds(seconds)), shown)
            << seconds;
    }
}

TEST_F(InfoPopupsTest, TheGameInProgressPopupFollowsTheServiceClockAndAnswersItself) {
    popups().CreateGameInProgress(server->now + TimeSpan::FromSeconds(65), Hold());
    Step(2);
    EXPECT_TRUE(IsShown("Battle in progress"));
    EXPECT_TRUE(
        IsShown("Your last battle is still being fought. You can start another in 1 : 05."));

    // The device's own clock does not count.
    DateTime::SetClock([] { return DateTime(2031, 1, 1, 0, 0, 0, DateTimeKind::Utc); });
    server->now += TimeSpan::FromSeconds(5);
    Step();
    EXPECT_TRUE(
        IsShown("Your last battle is still being fought. You can start another in 1 : 00."));
    EXPECT_TRUE(held.empty());

    // 5 + 61 = 66 seconds have now passed of the 65, so the end lies one second back. The first
    // step still leaves held empty; the request to close comes with the second.
    server->now += TimeSpan::FromSeconds(61);
    Step();
    EXPECT_TRUE(held.empty());
    Step();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_TRUE(popups().isBlocking());
    held[0]();
    Step();
    EXPECT_FALSE(IsShown("Battle in progress"));
    EXPECT_FALSE(popups().isBlocking());
}

TEST_F(InfoPopupsTest, AGameInProgressWaitsItsTurnAndClosesByButtonOrBackKey) {
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton);
        popups().CreateErrorPopUp("", "First", "OK");
        // Waits behind the error popup. With an empty action the popup closes without the test's
        // help.
        popups().CreateGameInProgress(server->now + TimeSpan::FromMinutes(3), {});
        StepSeconds(0.2);
        EXPECT_TRUE(IsShown("First"));
        EXPECT_FALSE(IsShown("Battle in progress"));

        PressBack();
        StepSeconds(0.2);
        EXPECT_TRUE(IsShown("Battle in progress"));
        if (byButton) {
            Tap("Frame/Ok");
        } else {
            PressBack();
        }
        StepSeconds(0.2);
        EXPECT_FALSE(IsShown("Battle in progress"));
        EXPECT_FALSE(popups().isBlocking());
    }
}

TEST_F(InfoPopupsTest, AnEndAlreadyPastClosesTheFrameAfterOpening) {
    // The answer does not come from inside the creating call but one step later, so the popup is
    // briefly up with its countdown stopped at zero.
    popups().CreateGameInProgress(server->now - TimeSpan::FromMinutes(2), Hold());
    popups().CreateErrorPopUp("", "Next", "OK");
    EXPECT_TRUE(held.empty());
    EXPECT_EQ(PopupText("Message"),
              "Your last battle is still being fought. You can start another in 0 : 00.");
    Step();
    ASSERT_EQ(held.size(), 1u);
    held[0]();
    StepSeconds(0.2);
    EXPECT_TRUE(IsShown("Next"));
}

TEST_F(InfoPopupsTest, TheWelcomePopupShowsItsTextsAndClosesByButtonOrBackKey) {
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton);
        // held outlives a round of the loop, and the check below expects exactly one entry.
        held.clear();
        popups().CreateWelcomePopup(Hold());
        StepSeconds(0.2);
        for (const char* text : {"Welcome to Gorath", "Rule the sky", "Ancients", "Tournaments"}) {
            EXPECT_TRUE(IsShown(text)) << text;
        }
        if (byButton) {
            Tap("Frame/Close");
        } else {
            PressBack();
        }
        ASSERT_EQ(held.size(), 1u);
        EXPECT_TRUE(popups().isBlocking());
        held[0]();
        Step();
        EXPECT_FALSE(IsShown("Rule the sky"));
        EXPECT_FALSE(popups().isBlocking());
    }
}

}  // namespace

}  // namespace gorath
