#include <cstdlib>
#include <filesystem>

#include "app/GameManager.h"
#include "engine/render/Screen.h"
#include "screens/ancients/UIAncientScreenController.h"
#include "support/game/PlayersShapes.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"
#include "tutorial/TutorialManager.h"

namespace gorath {
namespace {

/// Pictures of the door screen in both its flows, at the screen shapes that players have, into
/// the folder that the variable DOOR_PICTURES names; nothing without it.
class DoorPicturesTest : public FrontScreenFixture {
protected:
    DoorPicturesTest() {  // As the start-up hands it out, so that the service answers with it too.
        GameManager::instance()->SetGameData(profile().GameData());
    }

    void Shoot(const std::string& name) {
        const char* folder = std::getenv("DOOR_PICTURES");
        host.SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }

    /// Opens the screen at one screen shape and takes a picture at each of the given seconds.
    void Walk(const std::string& flow, std::initializer_list<std::pair<double, const char*>> at) {
        for (const auto& [width, height, shape] : playersShapes) {
            Screen::SetSize(width, height);
            ui().screenManager->ClearStack();
            Step(2);
            Ref<UIAncientScreenController> screen;
            ui().screenManager->PushScreen<UIAncientScreenController>(
                [&](UIAncientScreenController* shown) { screen = shown; });
            ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(screen); }, 15));
            double passed = 0;
            for (const auto& [seconds, stage] : at) {
                StepSeconds(seconds - passed);
                passed = seconds;
                Shoot(flow + "_" + stage + "_" + shape);
            }
        }
    }
};

TEST_F(DoorPicturesTest, BothFlowsBeforeDuringAndAfterAReveal) {
    if (!std::getenv("DOOR_PICTURES")) GTEST_SKIP() << "no folder for the pictures";
    model().TutorialCompleted = true;
    model().TipsSeen.insert("AncientUnitUnlock_1");
    model().TipsSeen.insert("AncientUnitUnlock_2");
    model().TipsSeen.erase("AncientUnitUnlock_3");
    Walk("reveal", {{0.5, "before"},
                    {1.3, "snapping"},
                    {2.9, "during"},
                    {3.1, "bursting"},
                    {3.6, "shown"},
                    {7, "after"}});
    model().TipsSeen.insert("AncientUnitUnlock_3");
    Walk("regular", {{0.5, "opening"}, {3, "choosing"}});
}

}  // namespace
}  // namespace gorath
