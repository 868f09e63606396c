// The match loading screen on the real game: from the start of a match, through the battle, to the
// results, and every way of failing on the way.

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/match/connection/GorathConnector.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScreenElement.h"
#include "foundation/text/Strings.h"
#include "screens/lobby/LobbyTest.h"
#include "screens/mainmenu/FrontScreen.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/popups/OkPopup.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

// During the tutorial the loading tip is one of what the coming match brings, as the tutorial's
// progression lists it.
TEST_F(LobbyScreenTest, DuringTheTutorialTheTipIsWhatTheComingMatchBrings) {
    SetPlayer([](dto::Common::PlayerResponse& player) {
        player.TutorialStep = 1;
        player.NumberOfGamesPlayed = 1;
    });
    ASSERT_FALSE(profile().Model->TutorialCompleted);
    const TutorialManager& tutorial = GameManager::TutorialManager();
    const Gorath& hero = *profile().Model->SelectedGorath->Gorath;
    std::vector<std::string> expected;
    for (const int id : tutorial.NewUnitsUnocked) {
        if (std::ranges::any_of(hero.units, [id](const auto& unit) { return unit->ID == id; }))
            expected.push_back(Strings::Get("UNIT_" + std::to_string(id) + "_NAME"));
    }
    if (expected.empty()) {
        for (const int id : tutorial.NewSpellsUnlocked)
            expected.push_back(Strings::Get("SPELL_" + std::to_string(id) + "_NAME"));
    }
    ASSERT_FALSE(expected.empty()) << "the second tutorial match should bring something new";

    bool shown = false;
    UIController::instance()->screenManager->PushScreen<LobbyScreen>(
        [&shown](LobbyScreen*) { shown = true; });
    Await([&] { return shown; });
    const std::vector<std::string> texts = VisibleTexts();
    EXPECT_TRUE(std::ranges::any_of(
        expected, [&](const std::string& title) { return std::ranges::count(texts, title) > 0; }));
}

TEST_F(LobbyScreenTest, AComputerMatchAfterTheTutorialEndsOnTheResults) {
    SetFreshFromTheTutorial();
    const int rating = profile().Model->MatchmakingRating;
    StartMatch();
    Play("wait-battle");
    EXPECT_FALSE(FindComponent<LobbyScreen>()) << "the menus go once the battle has begun";

    Play(R"(wait 2
            win)");
    Await(IsOnResults);
    const std::optional<EventParameters> ended = LastMatchEnded();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->at("Ancient"), "-1");
    EXPECT_EQ(ended->at("Win"), "True");
    EXPECT_EQ(ended->at("Level"), std::to_string(rating)) << "the rating the match began with";
}

TEST_F(LobbyScreenTest, AStartRefusedWhileAMatchIsUnderWayLeadsBackToTheMenus) {
    // The service still counts a match that this player never finished.
    bool isStarted = false;
    profile().StartGame(AncientUnit(),
                        [&](const DownloadResult&, const auto&) { isStarted = true; });
    Await([&] { return isStarted; });

    StartMatch();
    Play(R"(wait-text "Battle not counted"
            tap-text OK)");
    Await([] { return Scenes::activeName() == "MainMenu"; });
    EXPECT_FALSE(GorathConnector::instance()->isConnected());
    Await([] {
        return UIController::instance()->screenManager->currentScreen.As<FrontScreen>() != nullptr;
    });
}

TEST_F(LobbyScreenTest, EveryFailureOfTheStartLeavesAWayOn) {
    struct Case {
        DownloadResult result;
        /// The title of the popup, for a failure that shows one.
        const char* popup;
        const char* sceneAfter;
    };
    for (const Case& c : std::vector<Case>{
             {DownloadResult::Failure.WithCode(DownloadResult::PURCHASE_ERROR), nullptr,
              "MainMenu"},
             {DownloadResult::Failure.WithCode(6008), "Battle not counted", "MainMenu"},
             {DownloadResult::Failure, "Something went wrong", "DevLobby"},
             {DownloadResult::ServerRunningOldVersion, "Back soon", "DevLobby"}}) {
        SCOPED_TRACE(c.result.ToString() + " " + std::to_string(c.result.ErrorCode));
        // The developers' lobby, where a failure may have led, puts the menus away.
        Play("wait 0.5");
        UIController::instance()->gameObject()->SetActive(true);
        Force(c.result);
        StartMatch();
        if (c.popup) {
            // The restart that may follow asks the service again.
            Play(std::string("wait-text \"") + c.popup + "\"");
            Force(DownloadResult::Success);
            Play("tap-text OK");
        }
        Await([&] { return Scenes::activeName() == c.sceneAfter; });
        Force(DownloadResult::Success);
        EXPECT_FALSE(UIController::instance()->otherPopupManager->isBlocking());
    }
}

TEST_F(LobbyScreenTest, ARetryAfterATimeOutCarriesTheStartOn) {
    SetFreshFromTheTutorial();
    Force(DownloadResult::TimedOut);
    StartMatch();
    Play(R"(wait-text "No answer")");
    Force(DownloadResult::CouldNotConnectServer);
    Play(R"(tap-text "Try again"
            wait-text "No connection")");
    Force(DownloadResult::Success);
    Play(R"(tap-text "Try again"
            wait-battle)");
}

TEST_F(LobbyScreenTest, APlayerStillPlayingElsewhereIsReloadedAndPlaysOnWithoutAWord) {
    // In the tutorial, so that the report of the start is the first call.
    SetPlayer([](dto::Common::PlayerResponse& player) { player.TutorialStep = 1; });
    ASSERT_FALSE(profile().Model->TutorialCompleted);
    Force(DownloadResult::Failure.WithCode(DownloadResult::ERROR_PLAYER_ALREADY_PLAYING));
    StartMatch();
    // The report goes out as the start notes the tutorial's level.
    Await([] { return LobbyScreen::record().currentTutorialLevel == 1; });
    Force(DownloadResult::Success);
    Play("wait-battle");
    EXPECT_FALSE(FindComponent<OkPopup>());
}

TEST_F(LobbyScreenTest, AMatchThatNeverStartsIsGivenUpByTheWatchdog) {
    SetFreshFromTheTutorial();
    StartMatch();
    Play("wait-battle");
    // The connection is still held by that battle, so the next start is refused.
    UIController::instance()->gameObject()->SetActive(true);
    UIController::instance()->screenManager->PushScreen<LobbyScreen>(
        [](LobbyScreen* lobby) { lobby->StartLoading(*profile().Model, {}, {}); });
    Play("wait 29");
    EXPECT_EQ(std::ranges::count(VisibleTexts(), "Something went wrong"), 0) << "not yet";
    Play(R"(wait 2
            wait-text "Something went wrong"
            tap-text OK)");
    Await([] { return Scenes::activeName() == "DevLobby"; });
}

}  // namespace
}  // namespace gorath
