// The leaderboards and the weekly tournament, worked with the mouse in a real window.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/host/WindowHost.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenElement.h"
#include "foundation/flow/CoroutineUtil.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/Strings.h"
#include "screens/leaderboard/LeaderBoardContainer.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/mainmenu/RegularFrontScreenUI.h"
#include "screens/shop/celebration/MysteryBoxCelebration.h"
#include "screens/tournament/TournamentContainer.h"
#include "screens/tournament/TournamentNotices.h"
#include "screens/tournament/TournamentPopup.h"
#include "support/engine/VirtualDesktop.h"
#include "support/game/ProfileTest.h"
#include "ui/framework/UIController.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {
namespace {

class TournamentWindowTest : public ProfileTest {
protected:
    TournamentWindowTest() {
        Strings::Init();
        Strings::SetLanguage(Strings::DefaultLanguage());
        SaveGame::LocalSettings().askedUserToEnableNotifications = true;
        // The menus reach the service through the game as well as through the profile.
        GameManager::instance()->SetServerAdapter(service);
        GameManager::instance()->SetGameData(profile().GameData());
        model().TipsSeen.insert("TournamentUnlocked");
    }

    static bool IsUp(const Component* component) {
        return component && component->gameObject()->activeInHierarchy();
    }

    /// Waits for the condition on the wall clock; false when it has not come by then.
    static Task Until(std::function<bool()> condition, bool& met, double seconds = 15) {
        const double deadline = Time::realtimeSinceStartup() + seconds;
        while (!(met = condition()) && Time::realtimeSinceStartup() < deadline)
            co_await NextFrame();
    }

    std::string MoveTo(Vector2 point) const {
        return "mousemove " + std::to_string(int(point.x)) + " " +
               std::to_string(Screen::height() - int(point.y));
    }

    /// An object off the screen is noted as where the walk went wrong, and not clicked.
    void Click(GameObject& object) {
        const std::optional<Vector2> point = ScreenPointOf(object);
        if (point) return desktop.Do(MoveTo(*point) + " click 1");
        if (missed.empty()) missed = object.name();
    }

    /// Presses on the object and moves the mouse that far up the screen over some frames.
    Task Drag(GameObject& object, float up) {
        const std::optional<Vector2> point = ScreenPointOf(object);
        if (!point) {
            missed = object.name();
            co_return;
        }
        const Vector2 from = *point;
        desktop.Do(MoveTo(from) + " mousedown 1");
        for (int i = 1; i <= 8; ++i) {
            co_await NextFrame();
            desktop.Do(MoveTo(from + Vector2(0, up * float(i) / 8)));
        }
        co_await NextFrame();
        desktop.Do("mouseup 1");
    }

    /// Where the walk stopped; empty once it went all the way.
    std::string stoppedAt = "the main menu";
    /// The first object that was to be clicked but could not be seen.
    std::string missed;

    const VirtualDesktop desktop;
    WindowHost host{world, {.title = "Tested", .width = 960, .height = 540}};
};

TEST_F(TournamentWindowTest, IsWalkedWithTheMouse) {
    desktop.Do("search --sync --name Tested windowmove 0 0 windowfocus --sync");
    UIController& ui = *UIController::instance();
    ui.Preload();
    Ref<FrontScreen> screen;
    ui.screenManager->PushScreen<FrontScreen>([&](FrontScreen* shown) { screen = shown; });
    int standingsBefore = -1, standingsAfter = -1;
    bool spinnerShown = false, retryShown = false;
    int worldRows = 0, countryRows = 0;

    const auto walk = [&]() -> Task {
        bool met = false;
        co_await Until([&] { return screen && !screen->_blocker->activeSelf(); }, met, 30);
        if (!met) co_return;
        co_await Seconds(0.5f);

        stoppedAt = "the standings";
        Click(*screen->_regular->tournamentButton);
        Ref<TournamentPopup> popup;
        co_await Until([&] { return IsUp((popup = FindComponent<TournamentPopup>()).get()); }, met);
        if (!met) co_return;
        co_await Seconds(1);
        const Ref<ScrollView> standings = popup->standings()->list();
        standingsBefore = standings->GetFirstVisibleContainerOnScreen()->dataIndex;
        // Towards the head of the list when the player's row stands below it, else the tail.
        const float up = standingsBefore > 0 ? -200.0f : 200.0f;
        // From a row in the middle of the view, which no edge of the clip cuts.
        const int middle =
            (standingsBefore + standings->GetLastVisibleContainerOnScreen()->dataIndex) / 2;
        co_await Drag(*standings->FindRow(middle)->model, up);
        co_await Seconds(1.5f);
        standingsAfter = standings->GetFirstVisibleContainerOnScreen()->dataIndex;

        stoppedAt = "the world board";
        const LeaderBoardContainer& worldBoard = *popup->worldBoard();
        Click(*GameObject::Find("Tabs/World"));
        co_await Until([&] { return worldBoard.spinner()->activeInHierarchy(); }, met, 5);
        spinnerShown = met;
        co_await Until([&] { return !worldBoard.spinner()->activeSelf(); }, met);
        co_await Seconds(0.5f);
        worldRows = static_cast<int>(worldBoard.items().size()) - 1;

        stoppedAt = "the country board";
        const LeaderBoardContainer& countryBoard = *popup->countryBoard();
        GameManager::instance()->SetTestResult(DownloadResult::TimedOut);
        Click(*GameObject::Find("Tabs/Country"));
        co_await Until([&] { return countryBoard.retryButton()->activeInHierarchy(); }, met);
        retryShown = met;
        GameManager::instance()->SetTestResult(DownloadResult::Success);
        co_await Seconds(0.5f);
        Click(*countryBoard.retryButton());
        co_await Until([&] { return countryBoard.items().size() > 1; }, met);
        co_await Seconds(0.5f);
        countryRows = static_cast<int>(countryBoard.items().size()) - 1;

        stoppedAt = "closing the leaderboards";
        Click(*GameObject::Find("Tabs/Weekly"));
        co_await Seconds(0.5f);
        Click(*popup->transform()->FindDescendant("Close")->gameObject());
        co_await Until([&] { return !IsUp(popup.get()); }, met, 5);
        if (!met) co_return;

        // The service's clock passes the tournament's end while the menu stands.
        stoppedAt = "the end notice";
        DummyServerAdapter::PassTime(TimeSpan::FromHours(11));
        co_await Until([] { return IsUp(FindComponent<TournamentEndPopup>().get()); }, met, 20);
        if (!met) co_return;
        co_await Seconds(1);
        Click(*GameObject::Find("TournamentEndPopup/Body/Frame/Ok"));

        // Its prizes are celebrated, then the next tournament is announced.
        stoppedAt = "the start notice";
        const auto celebrationWaits = [] {
            const Ref<MysteryBoxCelebration> celebration = FindComponent<MysteryBoxCelebration>();
            return celebration && celebration->waitingForTap();
        };
        const double deadline = Time::realtimeSinceStartup() + 30;
        while (!IsUp(FindComponent<TournamentStartPopup>().get()) &&
               Time::realtimeSinceStartup() < deadline) {
            if (celebrationWaits()) {
                Click(*FindComponent<MysteryBoxCelebration>()->gameObject());
                co_await Seconds(1);
            }
            co_await NextFrame();
        }
        if (!IsUp(FindComponent<TournamentStartPopup>().get())) co_return;
        co_await Seconds(1);
        Click(*GameObject::Find("TournamentStartPopup/Body/Frame/Ok"));
        stoppedAt = "the menu after the notices";
        co_await Until([&] { return !screen->_blocker->activeSelf(); }, met);
        if (met) stoppedAt.clear();
    };
    const auto walkThenQuit = [&]() -> Task {
        co_await walk();
        world.RequestQuit();
    };
    // Ends the run after that long on the wall clock, however slowly the frames come.
    const auto giveUp = [&]() -> Task {
        const double deadline = Time::realtimeSinceStartup() + 60;
        while (Time::realtimeSinceStartup() < deadline) co_await NextFrame();
        world.RequestQuit();
    };
    CoroutineUtil::StartCoroutine(walkThenQuit());
    CoroutineUtil::StartCoroutine(giveUp());
    host.Run();

    EXPECT_EQ(stoppedAt, "");
    EXPECT_EQ(missed, "") << "could not be clicked";
    EXPECT_NE(standingsAfter, standingsBefore) << "the drag scrolled the standings";
    EXPECT_TRUE(spinnerShown);
    EXPECT_GT(worldRows, 10);
    EXPECT_TRUE(retryShown);
    EXPECT_GT(countryRows, 0);
    EXPECT_GT(model().Tournament.EndDate, service->ServerTime());
}

}  // namespace
}  // namespace gorath
