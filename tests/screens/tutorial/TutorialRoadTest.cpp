// The tutorial's first three matches as a player walks them, from the test tools' tutorial step 0:
// each match won, its results, the frames of what it brought, and the story frame into the next,
// with the menu's features opening in their order.

#include <string>

#include "engine/scene/Time.h"
#include "engine/widgets/WidgetTweens.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/mainmenu/RegularFrontScreenUI.h"
#include "tests/screens/tutorial/TutorialScreenTest.h"

namespace gorath {
namespace {

class TutorialRoadTest : public TutorialScreenTest {
protected:
    /// Wins the match under way, after the story that greets it, and taps through the results.
    void WinTheMatch() {
        Play(R"(
            wait-battle
            wait 3
            tap 640,300
            wait 0.3
            win
            wait-for TapAnywhere 60
            wait 6
            tap TapAnywhere)");
        AwaitScreen("_FrontScreen");
    }

    /// Taps through whatever the menu celebrates, until its play button answers.
    void TapThroughTheMenu() {
        for (int i = 0; i < 10; ++i) Play("wait 1.6\ntap 640,300");
        Play("wait 3");
    }

    static RegularFrontScreenUI& menu() {
        return *UIController::instance()->screenManager->currentScreen.As<FrontScreen>()->_regular;
    }
    static bool Open(const Ref<GameObject>& button) { return button->activeInHierarchy(); }
};

TEST_F(TutorialRoadTest, TheFirstThreeMatchesLeadFromTheTestToolsThroughTheMenusInOrder) {
    Play(R"(
        wait 2
        tap-text "Not now"
        wait 1.5
        tap MetaTest
        wait 1.5
        tap Body/Frame/Tutorial/Min
        wait 0.5
        tap Body/Frame/Close)");
    WinTheMatch();
    EXPECT_EQ(model().TutorialMatches, 1);
    EXPECT_FALSE(model().TutorialCompleted);
    TapThroughTheMenu();
    EXPECT_TRUE(Seen("Unit_1")) << "the second match's new units were shown on their frames";
    EXPECT_FALSE(Open(menu().unitsButton)) << "the deck opens with the third match";
    EXPECT_FALSE(Open(menu().gorathButton));

    for (int match = 1; match <= 2; ++match) {
        SCOPED_TRACE(match);
        Play(R"(
            tap Play
            wait-for Continue 30
            wait 1
            tap Continue)");
        WinTheMatch();
        EXPECT_EQ(model().TutorialMatches, match + 1);
        TapThroughTheMenu();
        EXPECT_TRUE(Open(menu().unitsButton));
        EXPECT_FALSE(Open(menu().expandManaButton->gameObject())) << "mana opens with the fifth";
        EXPECT_FALSE(Open(menu().tournamentButton));
    }
    EXPECT_EQ(Time::timeScale(), 1) << "no story's pause outlives its match";
}

}  // namespace
}  // namespace gorath
