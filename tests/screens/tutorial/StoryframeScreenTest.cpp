// The story frame between tutorial matches, as a player meets it: after a win that beats a rival,
// after a defeat, and at the end of the tutorial, tapped through to what follows.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "engine/storage/UserFolders.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/flow/ThreadPooling.h"
#include "gamedata/InterfaceStaticData.h"
#include "screens/tutorial/StoryframeScreen.h"
#include "service/offline/DummyServerAdapter.h"
#include "service/offline/OfflineRules.h"
#include "service/records/PlayerResponse.h"
#include "support/ExpectedErrors.h"
#include "support/game/LaunchedGameTest.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIController.h"

namespace gorath {
namespace {

using Branch = TutorialTokens::StoryFrame::Branch;
using TutorialTokens::Heart;

constexpr const char* toTheMenu = R"(
    launch --size 1280x720
    wait-for Local 10
    tap Local
    wait-for Welcome 20
    wait 0.5
    tap Welcome
    wait 0.3
    wheel View -8
    wait 1.5
    tap-text "18 years"
    tap Ok
    wait-for AcceptAndPlay 5
    wait 0.5
    tap Main
    wait-for Guest 20
    wait 1
    tap Guest
    wait-for _FrontScreen 20)";

class StoryframeScreenTest : public LaunchedGameTest {
protected:
    StoryframeScreenTest() {
        std::filesystem::remove_all(UserFolders::Data());
        Play(toTheMenu);
    }

    static LocalPlayer& model() { return *GameManager::PlayerProfile().Model; }

    /// Puts the player after that many tutorial matches, and opens the story frame.
    StoryframeScreen& ShowFrame(int step, bool wonLast, std::vector<std::string> tips) {
        dto::PlayerResponse& record = DummyServerAdapter::rules().player;
        record.TutorialStep = step;
        record.WonLastGame = wonLast;
        record.TipsSeen = tips;
        bool loaded = false;
        GameManager::PlayerProfile().LoadUser([&](const auto&, const auto&) { loaded = true; });
        for (int i = 0; i < 100 && !loaded; ++i) {
            ThreadPooling::WaitForWorkers();
            Play("wait 0.05");
        }
        EXPECT_TRUE(loaded);
        // The profile keeps the tips it has seen over a reload.
        model().TipsSeen = {tips.begin(), tips.end()};
        UIController::instance()->screenManager->PushScreen<StoryframeScreen>();
        Play("wait-for _StoryframeScreen 5\nwait 0.1");
        return *UIController::instance()->screenManager->currentScreen.As<StoryframeScreen>();
    }

    static bool Shown(const char* path) {
        const Ref<GameObject> object = GameObject::Find(path);
        return object && object->activeInHierarchy();
    }

    static std::vector<Heart> HeartsOf(const TokenCellView& cell) {
        std::vector<Heart> hearts;
        for (const auto& heart : cell.hearts) {
            hearts.push_back(!heart.icon->gameObject()->activeSelf() ? Heart::Hidden
                             : heart.cross->activeSelf()             ? Heart::Crossed
                                                                     : Heart::Open);
        }
        return hearts;
    }

    static bool Seen(const std::string& tip) { return model().TipsSeen.contains(tip); }
};

TEST_F(StoryframeScreenTest, AWinOverARivalCrossesItsTokenOnceAndLeadsIntoTheNextMatch) {
    StoryframeScreen& screen = ShowFrame(3, true, {});
    EXPECT_EQ(screen.frame().branch, Branch::NewOpponent);
    EXPECT_FALSE(Shown("Continue")) << "hidden while the cross is drawn";
    const TutorialMatchData& match = *InterfaceStaticData::tutorialMatches()[3];
    EXPECT_EQ(GameObject::Find("Story/Title")->GetComponent<Label>()->text,
              match.localizedTitleWon());

    Play("wait 2.5");
    EXPECT_TRUE(Seen("Gorath_Token_1")) << "recorded once the cross is drawn";
    Play("wait-for Continue 5\nwait 0.6");
    EXPECT_EQ(HeartsOf(screen.cells()[0]), std::vector(3, Heart::Crossed));
    EXPECT_EQ(HeartsOf(screen.cells()[1]), std::vector(3, Heart::Open)) << "the new rival";
    EXPECT_TRUE(screen.cells()[1].glow->activeSelf());

    Play("tap Continue\nwait-for _LobbyScreen 5");

    StoryframeScreen& again = ShowFrame(3, true, {"Gorath_Token_1"});
    EXPECT_EQ(again.frame().branch, Branch::Static) << "each rival is crossed out once";
    EXPECT_TRUE(Shown("Continue"));
}

TEST_F(StoryframeScreenTest, ADefeatTellsTheLostStoryOnAStillFrame) {
    StoryframeScreen& screen = ShowFrame(4, false, {"Gorath_Token_1"});
    EXPECT_EQ(screen.frame().branch, Branch::Static);
    const TutorialMatchData& match = *InterfaceStaticData::tutorialMatches()[4];
    EXPECT_EQ(GameObject::Find("Story/Title")->GetComponent<Label>()->text,
              match.localizedTitleLost());
    EXPECT_TRUE(Shown("Continue"));
    EXPECT_EQ(HeartsOf(screen.cells()[1]), (std::vector{Heart::Crossed, Heart::Open, Heart::Open}));
    EXPECT_EQ(HeartsOf(screen.cells()[2]), std::vector(3, Heart::Hidden)) << "not met yet";
    EXPECT_FALSE(Shown("Skip")) << "only for players in the trial";
    Play("tap Continue\nwait-for _LobbyScreen 5");
}

TEST_F(StoryframeScreenTest, TheEndOfTheTutorialOpensTheTournamentsLockAndGoesOn) {
    StoryframeScreen& screen =
        ShowFrame(12, true, {"Gorath_Token_1", "Gorath_Token_4", "Gorath_Token_3"});
    EXPECT_EQ(screen.frame().branch, Branch::Final);
    EXPECT_TRUE(Shown("Tournament/Locked"));
    Play("wait-for Continue 6\nwait 0.3");
    EXPECT_TRUE(Shown("Tournament/Open"));
    EXPECT_TRUE(Seen("Gorath_Token_0"));
    for (const TokenCellView& cell : screen.cells())
        EXPECT_EQ(HeartsOf(cell), std::vector(3, Heart::Crossed)) << cell.gorathID;

    Play("tap Continue\nwait-for _FrontScreen 5");
}

}  // namespace
}  // namespace gorath
