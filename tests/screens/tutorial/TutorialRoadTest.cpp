// The tutorial's first three matches as a player walks them, from the test tools' tutorial step 0:
// each match won, its results, the frames of what it brought, and the story frame into the next,
// with the menu's features opening in their order.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/Time.h"
#include "engine/ui/ScreenElement.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"
#include "gamedata/InterfaceStaticData.h"
#include "screens/ancients/UIAncientScreenController.h"
#include "screens/lobby/LobbyScreen.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/mainmenu/RegularFrontScreenUI.h"
#include "screens/tutorial/UITutorialHighlight.h"
#include "tests/screens/tutorial/TutorialPictures.h"
#include "tests/screens/tutorial/TutorialScreenTest.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {
namespace {

class TutorialRoadTest : public TutorialScreenTest {
protected:
    TutorialRoadTest() { SizeAsAsked(); }

    /// With GORATH_PICTURES naming a folder, pictures each new sight of the road there: one whose
    /// words, leaving out their figures, differ from the last pictured.
    void Picture() {
        if (!std::getenv("GORATH_PICTURES")) return;
        std::vector<std::string> words = VisibleTexts();
        for (std::string& text : words) std::erase_if(text, [](char c) { return std::isdigit(c); });
        // A hint's shade says nothing of its own.
        if (FindComponent<UITutorialHighlight>()) words.emplace_back("(hint)");
        if (words == pictured) return;
        pictured = std::move(words);
        char name[16];
        std::snprintf(name, sizeof name, "road-%03d", ++pictures);
        PictureIfAsked(script.host, name);
    }

    std::vector<std::string> pictured;
    int pictures = 0;

    /// Sets the tutorial back to its first match in the test tools, and wins that match.
    void WinTheFirstMatchFromTheTestTools() {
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
    }

    /// Wins the match under way, after the story that greets it, and taps through the results.
    void WinTheMatch() {
        Play(R"(
            wait-battle
            wait 3
            tap 640,300
            wait 0.3
            win
            wait-for TapAnywhere 60
            wait 6)");
        Picture();
        Play("tap TapAnywhere");
        // The last match's results lead straight to the story frame of the tournament.
        for (int i = 0; i < 1200 && !Shown("_FrontScreen") && !Shown("_StoryframeScreen"); ++i) {
            ThreadPooling::WaitForWorkers();
            Play("wait 0.05");
        }
        EXPECT_TRUE(Shown("_FrontScreen") || Shown("_StoryframeScreen"));
    }

    /// Taps through whatever the menu celebrates, until its play button answers.
    void TapThroughTheMenu() {
        for (int i = 0; i < 10; ++i) {
            Play("wait 1.6");
            Picture();
            Play("tap 640,300");
        }
        Play("wait 3");
        Picture();
    }

    /// From the story frame into the match: through the door screen when the match brings an
    /// ancient, choosing it when it is new, as a player would.
    void IntoTheMatch() {
        Play(R"(
            tap Play
            wait-for Continue 30
            wait 1)");
        Picture();
        Play("tap Continue");
        ScreenManager& screens = *UIController::instance()->screenManager;
        for (int i = 0; i < 200 && !screens.currentScreen.As<UIAncientScreenController>() &&
                        !screens.currentScreen.As<LobbyScreen>();
             ++i) {
            Play("wait 0.05");
        }
        const Ref<UIAncientScreenController> doors =
            screens.currentScreen.As<UIAncientScreenController>();
        if (!doors) return;
        for (int i = 0; i < 200 && doors->buttons.empty() && !doors->_shouldUpdateProgressBar; ++i)
            Play("wait 0.05");
        if (doors->buttons.empty()) return;  // the countdown leads on by itself
        Play("wait 1");
        Picture();
        if (IsShownText("Show me")) Play("tap-text \"Show me\"\nwait 0.6");
        Play("tap-text Choose");
    }

    static bool IsShownText(const std::string& text) {
        for (const Ref<Label>& label : FindComponents<Label>())
            if (label->text == text) return true;
        return false;
    }

    /// The menu's buttons that the tutorial opens one by one.
    static std::vector<bool> OpenFeatures() {
        RegularFrontScreenUI& r = menu();
        return {Open(r.unitsButton),
                Open(r.expandManaButton->gameObject()),
                Open(r.expandChargesButton->gameObject()),
                Open(r.gorathButton),
                Open(r.skillsButton),
                Open(r.tournamentButton)};
    }

    static RegularFrontScreenUI& menu() {
        return *UIController::instance()->screenManager->currentScreen.As<FrontScreen>()->_regular;
    }
    static bool Open(const Ref<GameObject>& button) { return button->activeInHierarchy(); }
};

TEST_F(TutorialRoadTest, TheFirstThreeMatchesLeadFromTheTestToolsThroughTheMenusInOrder) {
    WinTheFirstMatchFromTheTestTools();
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

TEST_F(TutorialRoadTest, AllTwelveMatchesLeadToTheTournamentCelebrationAndAnOpenMenu) {
    WinTheFirstMatchFromTheTestTools();
    TapThroughTheMenu();
    std::vector<bool> before = OpenFeatures();
    const int count = TutorialManager::TutorialMatchCount();
    for (int match = 1; match < count; ++match) {
        SCOPED_TRACE(match);
        IntoTheMatch();
        WinTheMatch();
        EXPECT_EQ(model().TutorialMatches, match + 1);
        if (match == count - 1) break;
        TapThroughTheMenu();
        const std::vector<bool> now = OpenFeatures();
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_TRUE(now[i] || !before[i]) << "feature " << i << " closed again";
        before = now;
    }
    EXPECT_TRUE(model().TutorialCompleted);
    Play(R"(
        wait-for Continue 30
        wait 1
        tap Continue)");
    AwaitScreen("_UITournamentUnlockScreenController");
    Play(R"(
        wait-gone Block 30
        wait 1)");
    Picture();
    Play("tap Continue");
    AwaitScreen("_FrontScreen");
    TapThroughTheMenu();
    EXPECT_THAT(OpenFeatures(), testing::Each(true)) << "every feature is open at the end";
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace gorath
