#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameManager.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "screens/ancients/UIAncientScreenController.h"
#include "screens/ancients/UIAncientScreenParts.h"
#include "tests/screens/ancients/AncientScreenFixture.h"

namespace gorath {
namespace {

/// The doors of the shipped screen, as their clips and materials play them.
class AncientDoorRevealTest : public AncientScreenFixture {
protected:
    static std::string_view StateOf(const Ref<Animator>& animator) {
        return animator->currentState().name;
    }

    static float Alpha(const Ref<Renderer>& renderer) {
        return renderer->material()->GetFloat("_Alpha");
    }
};

TEST_F(AncientDoorRevealTest, TheDoorCracksBurstsWithAShakeAndLeavesTheUnitInView) {
    // After the tutorial, the last ancient is revealed behind the third door.
    model().TutorialCompleted = true;
    model().TipsSeen.insert("AncientUnitUnlock_1");
    model().TipsSeen.insert("AncientUnitUnlock_2");
    model().TipsSeen.erase("AncientUnitUnlock_3");
    UIAncientScreenController& screen = OpenDoors();
    UIAncientDoorController& door = *screen.doors[2];
    ASSERT_TRUE(door.cracksRenderer && door.door && door.chains && door.ancientUnit);
    Step(2);
    EXPECT_FALSE(door.cracksRenderer->enabled());
    EXPECT_EQ(StateOf(door.chains), "Sealed");
    for (const auto& gem : door.gemStoneGlows) EXPECT_FALSE(gem->enabled());

    ASSERT_TRUE(StepUntil([&] { return StateOf(door.chains) == "Snap"; }, 2));
    EXPECT_TRUE(door.cracksRenderer->enabled());
    StepSeconds(0.5);
    EXPECT_GT(Alpha(door.cracksRenderer), 0.95f) << "the cracks have spread";
    EXPECT_EQ(StateOf(door.door), "Sealed") << "the door holds a while longer";

    // The door bursts two seconds in, and its clip shakes the camera.
    const Transform& rig = *screen.worldCameraController->transform();
    float shake = 0;
    for (double t = 0; t < 1.9; t += 1.0 / 30) {
        StepSeconds(1.0 / 30);
        shake = std::max(shake, rig.localPosition().magnitude());
    }
    EXPECT_GT(shake, 0.01f);
    EXPECT_EQ(StateOf(door.door), "Burst");
    EXPECT_FALSE(door.door->GetComponent<Renderer>()->enabled()) << "the whole door is gone";
    EXPECT_FALSE(door.cracksRenderer->gameObject()->activeInHierarchy());
    for (const auto& gem : door.gemStoneGlows) EXPECT_TRUE(gem->enabled()) << "the gems flash";
    EXPECT_FALSE(door.ancientUnit->gameObject()->activeSelf()) << "not before 2.966 s";

    StepSeconds(3);
    EXPECT_TRUE(door.ancientUnit->gameObject()->activeSelf());
    EXPECT_LT(rig.localPosition().magnitude(), 0.001f) << "the shake has settled";
    for (const auto& gem : door.gemStoneGlows) {
        EXPECT_NEAR(gem->material()->mainTextureOffset().x, -1, 0.01f) << "dimmed again";
    }
    // Nothing of the chains or the door's shards stands before the unit.
    EXPECT_LT(door.chains->transform()->localScale().magnitude(), 0.01f);
    for (const Ref<Transform>& shard :
         door.door->gameObject()->transform()->Find("Burst")->children())
        if (shard->gameObject()->name().starts_with("Shard"))
            EXPECT_LT(shard->localScale().magnitude(), 0.01f) << shard->gameObject()->name();
}

TEST_F(AncientDoorRevealTest, OnlyTheChosenDoorKeepsItsGlowAndLightsItsGems) {
    model().TutorialCompleted = true;
    model().TipsSeen.insert("AncientUnitUnlock_3");
    UIAncientScreenController& screen = OpenDoors();
    ASSERT_TRUE(StepUntil([&] { return screen._shouldUpdateProgressBar; }, 5));
    for (const auto& door : screen.doors) EXPECT_FLOAT_EQ(Alpha(door->doorGlow), 1);
    screen.buttons[1]->OnClick();
    StepSeconds(1.2);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const UIAncientDoorController& door = *screen.doors[i];
        EXPECT_NEAR(Alpha(door.doorGlow), i == 1 ? 1 : 0, 0.01f);
        for (const auto& gem : door.gemStoneGlows) {
            EXPECT_EQ(gem->enabled(), i == 1);
            if (i == 1) EXPECT_NEAR(gem->material()->mainTextureOffset().x, -0.11f, 0.01f);
        }
    }
}

}  // namespace
}  // namespace gorath
