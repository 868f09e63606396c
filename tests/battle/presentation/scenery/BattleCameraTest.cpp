/*
 * Checks where the match camera stands and what it shows during the fly-in, under shakes, at the
 * end of the game and in windows of different shapes. The fly-in moves the rig in the world, while
 * a shake moves its local position, so both can run at once and be checked apart. Tests that need
 * a settled view step 6 s first.
 */
#include "battle/hud/drag/UILaneHotSpotManager.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/presentation/scenery/camera/InGameCameraController.h"
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"
#include "battle/presentation/scenery/heroes/GorathController.h"
#include "battle/presentation/scenery/heroes/GorathManager.h"
#include "battle/presentation/scenery/heroes/GorathModelController.h"
#include "battle/simulation/BattleLooks.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "support/game/BattleTest.h"

namespace gorath {
namespace {

using BattleCameraTest = BattleTest;

TEST_F(BattleCameraTest, AShakeDuringTheFlyInStillEndsAtRest) {
    StartBattle();
    const auto rig = InGameCameraController::instance();
    // Taken before any shake, as the one position that every shake here has to come back to.
    const Vector3 rest = rig->transform()->localPosition();
    EXPECT_LT(rig->transform()->position().z, -8);

    rig->Shake(1, 0.5f, 0);
    Step(3);
    EXPECT_NE(rig->transform()->localPosition(), rest);
    // Starts while the rig is still displaced by the first shake. If it took that spot for its
    // resting place, the rig would end up shifted.
    rig->Shake(1, 0.5f, 1);
    StepSeconds(0.9);
    EXPECT_EQ(rig->transform()->localPosition(), rest);
    StepSeconds(6);
    EXPECT_LT(Vector3::Distance(rig->transform()->position(), {0, 17, -4}), 0.01f);

    InGameEvents::TriggerOnGameOverScreenShown();
    EXPECT_FALSE(rig->GetComponent<Camera>()->enabled());
}

// The simulation sets these off through the looks that the battle scene hands it; looks left at
// their default would do nothing.
TEST_F(BattleCameraTest, TheSimulationsShakeAndReactionsReachTheViews) {
    StartBattle();
    StepSeconds(6);
    const auto rig = InGameCameraController::instance();
    const Vector3 rest = rig->transform()->localPosition();
    BattleLooks::ShakeCamera(1, 0.5f);
    // A few steps are enough to displace the rig, and few enough to catch the shake before it
    // ends.
    Step(3);
    EXPECT_NE(rig->transform()->localPosition(), rest);

    BattleLooks::AnimateGorath(remote(), GorathState::ReactionNegative);
    EXPECT_EQ(GorathManager::instance()->remoteGorath->animationController->state,
              GorathState::ReactionNegative);
}

TEST_F(BattleCameraTest, TheLanesFitEveryScreen) {
    StartBattle();
    StepSeconds(6);
    const auto rig = InGameCameraController::instance();
    // At a height of 720 these run from 4:3 (960) to 7:3 (1680).
    for (const int width : {960, 1080, 1152, 1280, 1560, 1680}) {
        Screen::SetSize(width, 720);
        // Called by hand because no step runs between the sizes.
        rig->SetFovForAspectRatio();
        const Vector3 nearEnd =
            LaneManager::instance()->GetLane(2)->GetVillageEntrancePosition(true);
        // Viewport x runs from 0 at the left edge to 1 at the right, so the lane's end must stay
        // in view near the left edge.
        const float x = rig->GetComponent<Camera>()->WorldToViewportPoint(nearEnd).x;
        EXPECT_GT(x, 0.12f) << width;
        EXPECT_LT(x, 0.26f) << width;
    }
}

TEST_F(BattleCameraTest, AWindowThatChangesItsShapeMidMatchRefitsTheViewTheLanesAndTheHeroes) {
    Screen::SetSize(1280, 720);
    StartBattle();
    StepSeconds(6);
    const auto rig = InGameCameraController::instance();
    const float wideView = rig->GetComponent<Camera>()->fieldOfView;
    const Vector3 wideLane = UILaneHotSpotManager::instance()->GetLanePosition(0);
    const auto heroes = FindComponents<GorathModelController>();
    ASSERT_FALSE(heroes.empty());
    const Vector3 wideHero = heroes.front()->transform()->localScale();

    // As full screen on a 4:3 display would make it, and back.
    Screen::SetSize(1024, 768);
    // Nothing is refitted by hand here: the running battle has to notice the new size by itself.
    Step(2);
    EXPECT_NE(rig->GetComponent<Camera>()->fieldOfView, wideView);
    EXPECT_NE(UILaneHotSpotManager::instance()->GetLanePosition(0), wideLane);
    for (const auto& hero : heroes)
        EXPECT_GT(hero->transform()->localScale().x, wideHero.x)
            << "a 4:3 screen has larger heroes";

    Screen::SetSize(1280, 720);
    Step(2);
    // An exact match, so the view must depend on the present size alone and keep nothing from the
    // 4:3 window in between.
    EXPECT_EQ(rig->GetComponent<Camera>()->fieldOfView, wideView);
    EXPECT_LT(Vector3::Distance(UILaneHotSpotManager::instance()->GetLanePosition(0), wideLane),
              0.001f);
    EXPECT_EQ(heroes.front()->transform()->localScale(), wideHero);
}

}  // namespace
}  // namespace gorath
