// The end of a match: the result sent, the results screen once both it and the battle's cue have
// come, and the way back after a failure or a lost connection.

#include <gtest/gtest.h>

#include "battle/match/connection/GorathConnector.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "screens/lobby/LobbyTest.h"
#include "screens/mainmenu/FrontScreen.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

class LobbyMatchEndTest : public LobbyScreenTest {
protected:
    // The reply is forced only once the battle is running, so that it meets the report of the
    // result and not the start of the match. It stays in force until the next Force, which is why
    // the tests set Success before they go on.
    void PlayUntilGameOver(const DownloadResult& reply) {
        StartMatch();
        Play(R"(wait-battle
                wait 2)");
        Force(reply);
        Play("win");
    }

    static bool IsBattleGone() { return !FindComponent<GameSceneController>(); }
};

// The cue fires once while the time-out popup is still up, and that alone must not open the
// results. They open only after the retry has brought a good reply.
TEST_F(LobbyMatchEndTest, ResultsOpenOnTheLaterOfTheReplyAndTheCue) {
    SetFreshFromTheTutorial();
    int shown = 0;
    InGameEvents::ShowGameOverScreen().Connect([&] { ++shown; });
    PlayUntilGameOver(DownloadResult::TimedOut);

    // The battle's cue comes while the player looks at the time-out.
    Play(R"(wait-text "No answer"
            wait 6)");
    ASSERT_EQ(shown, 1);
    EXPECT_FALSE(IsOnResults());
    // Set before the tap, because the retry would otherwise time out again.
    Force(DownloadResult::Success);
    Play("tap-text \"Try again\"");
    Await(IsOnResults);
    EXPECT_EQ(LobbyScreen::record()._reponseNumber, 2);
}

// Code 6008 differs from the refusals below: after the popup and a reload the player still reaches
// the results, with the win and the rewards recorded.
TEST_F(LobbyMatchEndTest, AResultTheServiceDidNotExpectReloadsAndStillShowsTheResults) {
    SetFreshFromTheTutorial();
    PlayUntilGameOver(DownloadResult::Failure.WithCode(6008));
    Play("wait-text \"Battle not counted\"");
    Force(DownloadResult::Success);
    Play("tap-text OK");
    Await(IsOnResults);
    EXPECT_TRUE(LobbyScreen::record()._rewards);
    EXPECT_EQ(LobbyScreen::record().gamestate, PlayerResult::GameStateType::Win);
}

struct Refusal {
    DownloadResult reply;
    /// The title of the popup, for a code that shows one.
    const char* popup;
};

// Joins the match-end helpers with a parameter, so the one test body runs for each Refusal listed
// below.
class RefusedResultTest : public LobbyMatchEndTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedResultTest, LeadsBackToTheMenus) {
    SetFreshFromTheTutorial();
    PlayUntilGameOver(GetParam().reply);
    // A null popup means that the way back needs no tap.
    if (const char* popup = GetParam().popup) {
        // The restart that may follow asks the service again.
        Play(std::string("wait-text \"") + popup + "\"");
        Force(DownloadResult::Success);
        Play("tap-text OK");
    }
    // Any scene but Game will do, which lets one condition serve the different codes.
    Await([] { return IsBattleGone() && Scenes::activeName() != "Game"; });
    // The case without a popup skipped the reset above and still has its failure in force here.
    Force(DownloadResult::Success);
    EXPECT_FALSE(IsOnResults());
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RefusedResultTest,
    testing::Values(
        Refusal{DownloadResult::Failure.WithCode(DownloadResult::PURCHASE_ERROR), nullptr},
        Refusal{DownloadResult::Failure.WithCode(DownloadResult::SETTINGS_UPDATED), "Fresh winds"},
        Refusal{DownloadResult::Failure, "Something went wrong"},
        Refusal{DownloadResult::ServerRunningOldVersion, "Back soon"}));

// The return happens in two stages. First the battle goes and the MainMenu scene becomes active,
// with the connection closed and the screen still blocked; then the front screen arrives and the
// block is lifted. Checking between the two waits is what proves the cover was there.
TEST_F(LobbyMatchEndTest, ALostConnectionLeadsBackToTheMenus) {
    SetFreshFromTheTutorial();
    StartMatch();
    Play("wait-battle");
    InGameEvents::TriggerReturnToMainMenu();
    Await([] { return IsBattleGone() && Scenes::activeName() == "MainMenu"; });
    EXPECT_FALSE(GorathConnector::instance()->isConnected());
    EXPECT_TRUE(UIController::instance()->otherPopupManager->isBlocking())
        << "black until the menus are back";
    Await([] {
        return UIController::instance()->screenManager->currentScreen.As<FrontScreen>() &&
               !UIController::instance()->otherPopupManager->isBlocking();
    });
}

// With no games played the welcome text takes the place of a status. The row itself must remain
// active with an empty label, and the load must still reach the battle.
TEST_F(LobbyMatchEndTest, TheFirstTutorialMatchShowsTheHeroWhileItLoads) {
    SetPlayer([](dto::Common::PlayerResponse& player) {
        player.TutorialStep = player.NumberOfGamesPlayed = 0;
    });
    ASSERT_FALSE(profile().Model->TutorialCompleted);
    StartMatch();
    Play(R"(wait-text "Welcome to the sky isles")");
    const Ref<LobbyScreen> lobby = FindComponent<LobbyScreen>();
    ASSERT_TRUE(lobby);
    const Ref<Transform> status = lobby->transform()->FindDescendant("Status");
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->gameObject()->activeSelf()) << "the status row stays where it is";
    EXPECT_EQ(status->FindDescendant("Label")->gameObject()->GetComponent<Label>()->text, "")
        << "with nothing to say before the first match";
    Play("wait-battle");
}

// The player is two matches into the tutorial, so the event's Level is 2. After the tutorial the
// same field carries the matchmaking rating instead.
TEST_F(LobbyMatchEndTest, ATutorialMatchReportsTheTutorialLevel) {
    SetPlayer([](dto::Common::PlayerResponse& player) {
        player.TutorialStep = player.NumberOfGamesPlayed = 2;
    });
    ASSERT_FALSE(profile().Model->TutorialCompleted);
    StartMatch();
    Play(R"(wait-battle
            wait 2
            win)");
    // The event may come some time after the win, so the test waits for it before reading its
    // parameters.
    Await([] { return LastMatchEnded().has_value(); });
    const std::optional<EventParameters> ended = LastMatchEnded();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->at("Level"), "2");
}

}  // namespace
}  // namespace gorath
