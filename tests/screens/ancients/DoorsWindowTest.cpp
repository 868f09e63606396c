// The door screen in a real window, worked with the mouse: a unit chosen, and the countdown left to
// run out.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/host/WindowHost.h"
#include "engine/scene/Time.h"
#include "foundation/flow/CoroutineUtil.h"
#include "gamedata/units/AncientUnit.h"
#include "screens/lobby/LobbyScreen.h"
#include "support/engine/VirtualDesktop.h"
#include "support/engine/WindowWalk.h"
#include "tests/screens/ancients/AncientScreenFixture.h"

namespace gorath {
namespace {

class DoorsWindowTest : public AncientScreenFixture {
protected:
    DoorsWindowTest() {
        // The match loading screen asks the offline service for the opponent.
        GameManager::instance()->SetServerAdapter(service);
        model().TutorialCompleted = true;
        model().TipsSeen.insert("AncientUnitUnlock_3");
        LobbyScreen::record().currentAncientId = -2;
    }

    /// Opens the doors, has `choose` pick a button (or none), and waits for the match to load.
    Task Walk(int choose) {
        ui().screenManager->PushScreen<UIAncientScreenController>(
            [this](UIAncientScreenController* shown) { screen = shown; });
        co_await AwaitThat([this] { return screen && screen->_shouldUpdateProgressBar; });
        buttonsShown = static_cast<int>(screen->buttons.size());
        if (choose >= 0) {
            co_await Seconds(0.5f);
            chosenId = screen->ancientUnits.at(choose)->unitData->ID;
            const std::string face = "Buttons/Slot" + std::to_string(choose) + "/BuyButton/Face";
            desktop.Do(PointerOnto(*GameObject::Find(face)) + " click 1");
        }
        co_await AwaitThat([] { return LobbyScreen::record().currentAncientId != -2; });
        world.RequestQuit();
    }

    void Run(int choose) {
        WindowHost window(world, {.title = "Doors", .width = 1024, .height = 576});
        desktop.Do("search --sync --name Doors windowmove 0 0 windowfocus --sync");
        CoroutineUtil::StartCoroutine(Walk(choose));
        CoroutineUtil::StartCoroutine(QuitAfterRealSeconds(world, 60));
        const double began = Time::realtimeSinceStartup();
        window.Run();
        seconds = Time::realtimeSinceStartup() - began;
    }

    const VirtualDesktop desktop;
    Ref<UIAncientScreenController> screen;
    int buttonsShown = 0;
    int chosenId = -1;
    double seconds = 0;
};

TEST_F(DoorsWindowTest, AClickedUnitIsTakenIntoTheMatch) {
    Run(1);
    EXPECT_EQ(buttonsShown, 3);
    ASSERT_NE(chosenId, -1);
    EXPECT_EQ(LobbyScreen::record().currentAncientId, chosenId);
}

TEST_F(DoorsWindowTest, WhenTheCountdownRunsOutTheMatchStartsWithNone) {
    Run(-1);
    EXPECT_EQ(buttonsShown, 3);
    EXPECT_EQ(LobbyScreen::record().currentAncientId, -1);
    EXPECT_GE(seconds, UIAncientScreenController::countdownSeconds) << "not before the countdown";
}

}  // namespace
}  // namespace gorath
