#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "engine/storage/UserFolders.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/flow/ThreadPooling.h"
#include "screens/tutorial/GorathTokenCell.h"
#include "screens/tutorial/TokenCellLooks.h"
#include "service/offline/DummyServerAdapter.h"
#include "service/offline/OfflineRules.h"
#include "service/records/PlayerResponse.h"
#include "support/game/FirstRun.h"
#include "support/game/LaunchedGameTest.h"
#include "ui/framework/UIController.h"

namespace gorath {

/// The game launched to the main menu, with the player put at a step of the tutorial.
class TutorialScreenTest : public LaunchedGameTest {
protected:
    TutorialScreenTest() {
        std::filesystem::remove_all(UserFolders::Data());
        Play(firstRun);
        Play(R"(
            wait-for Guest 20
            wait 1
            tap Guest
            wait-for _FrontScreen 20)");
    }

    static LocalPlayer& model() { return *GameManager::PlayerProfile().Model; }

    /// After that many tutorial matches, the last one won or lost, with exactly these tips seen.
    void PutPlayerAt(int step, bool wonLast, const std::vector<std::string>& tips) {
        // A call still under way would put back the state it started from.
        for (int i = 0; i < 100 && DummyServerAdapter::HasCallsUnderWay(); ++i) {
            ThreadPooling::WaitForWorkers();
            Play("wait 0.05");
        }
        dto::Common::PlayerResponse& record = DummyServerAdapter::rules().player;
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
    }

    template <class Screen>
    Screen& Push() {
        UIController::instance()->screenManager->PushScreen<Screen>();
        Play("wait 0.1");
        return *UIController::instance()->screenManager->currentScreen.template As<Screen>();
    }

    static bool Shown(const char* path) {
        const Ref<GameObject> object = GameObject::Find(path);
        return object && object->activeInHierarchy();
    }

    static std::vector<TutorialTokens::Heart> HeartsOf(const GorathTokenCell& cell) {
        using enum TutorialTokens::Heart;
        std::vector<TutorialTokens::Heart> hearts;
        for (const auto& heart : cell.tokenHearts) {
            hearts.push_back(!heart.heartIcon->gameObject()->activeSelf() ? Hidden
                             : heart.crossUIWidget->activeSelf()          ? Crossed
                                                                          : Open);
        }
        return hearts;
    }

    /// Lets the game and its service run until that screen shows: a way back to the menus runs
    /// the loader and many calls of the service.
    void AwaitScreen(const char* name) {
        for (int i = 0; i < 1200 && !Shown(name); ++i) {
            ThreadPooling::WaitForWorkers();
            Play("wait 0.05");
        }
        EXPECT_TRUE(Shown(name));
    }

    static bool Seen(const std::string& tip) { return model().TipsSeen.contains(tip); }
};

}  // namespace gorath
