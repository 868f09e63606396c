#pragma once

#include <functional>
#include <optional>

#include "app/GameManager.h"
#include "devtools/DevMatchFlow.h"
#include "foundation/flow/ThreadPooling.h"
#include "gamedata/InterfaceStaticData.h"
#include "platform/sdk/EventSdk.h"
#include "screens/lobby/LobbyScreen.h"
#include "screens/results/GameOverScreen.h"
#include "service/offline/DummyServerAdapter.h"
#include "service/offline/OfflineRules.h"
#include "support/game/LaunchedGameTest.h"
#include "ui/framework/UIController.h"

namespace gorath {

/// The game launched, with the player's profile from the offline service and the menus shown.
class LobbyScreenTest : public LaunchedGameTest {
protected:
    LobbyScreenTest() {
        // Opening a screen loads the profile from the offline service.
        Play(R"(launch --start lobby
                open-screen AncientUnitsScreen
                wait 1)");
        // The menus see to the match from here, in place of the developers' own flow.
        if (const Ref<DevMatchFlow> flow = FindComponent<DevMatchFlow>())
            DestroyImmediate(flow->gameObject());
    }

    static LocalPlayerManager& profile() { return GameManager::PlayerProfile(); }
    static dto::Common::PlayerResponse& record() { return DummyServerAdapter::rules().player; }

    /// Changes the service's player, and has the profile take it up.
    void SetPlayer(const Action<dto::Common::PlayerResponse&>& change) {
        change(record());
        bool isLoaded = false;
        profile().LoadUser([&](const DownloadResult&, const auto&) { isLoaded = true; });
        Await([&] { return isLoaded; });
    }

    /// A player who has finished the tutorial and plays the first scripted computer match next.
    void SetFreshFromTheTutorial() {
        const int tutorial = static_cast<int>(InterfaceStaticData::tutorialMatches().size());
        SetPlayer([tutorial](dto::Common::PlayerResponse& player) {
            player.NumberOfGamesPlayed = tutorial;
        });
    }

    void Await(const std::function<bool()>& condition, double seconds = 30) {
        ASSERT_TRUE(script.StepUntil(
            [&] {
                ThreadPooling::WaitForWorkers();
                return condition();
            },
            seconds));
    }

    void StartMatch(AncientUnitSelection selection = {}) {
        UIController::instance()->screenManager->PushScreen<LobbyScreen>(
            [selection](LobbyScreen* lobby) { lobby->StartGame(selection); });
    }

    static void Force(const DownloadResult& result) {
        GameManager::instance()->SetTestResult(result);
    }

    static bool IsOnResults() {
        const Ref<UIController> root = UIController::instance();
        return root->screenManager->currentScreen.As<GameOverScreen>() != nullptr;
    }

    static std::optional<EventParameters> LastMatchEnded() {
        for (const auto& entry : EventSdk::attribution().recentEvents) {
            if (entry.name == "Match Ended") return entry.parameters;
        }
        return std::nullopt;
    }
};

}  // namespace gorath
