#include <gmock/gmock.h>

#include <map>

#include "battle/simulation/abilities/UnitAbility.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/StaticDataManager.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using UnitModelsTest = WorldTest;

std::vector<std::string> ClipsPlayedBy(const UnitData& unit) {
    using enum AnimControllerType;
    std::map<AnimControllerType, std::vector<std::string>> ofController = {
        {Defender, {"fortify", "idle_fortified", "attack_fortified"}},
        {Minotaur, {"charge", "attackCharge"}},
        {Archer, {"firstattack", "attackout"}},
        {Commander, {"capturepose"}},
        {Berserker, {"attack1", "attack2"}},
        {Gargoyle, {"fortify", "idle_fortified", "attackMelee"}},
        {Sandworm,
         {"attackin", "attackidle", "attackout", "capturein", "captureidle", "captureout"}},
    };
    std::vector<std::string> clips = ofController[unit.animCtrlType];
    clips.insert(clips.end(), {"idle", "run", "attack", "capture"});
    for (const UnitAbility& ability : unit.unitAbilities) {
        // The hydra answers with a new head instead of a clip.
        if (!ability.unitAnimation.empty() && unit.animCtrlType != Hydra)
            clips.push_back(ability.unitAnimation);
    }
    return clips;
}

/// Where points off the axes of every bone are at a moment of a clip.
std::vector<Vector3> PoseAt(ClipPlayer& player, const std::string& clip, float normalizedTime) {
    player.Play(clip);
    player.State(clip).wrapMode = WrapMode::ClampForever;
    player.State(clip).SetNormalizedTime(normalizedTime);
    player.Sample();
    std::vector<Vector3> points;
    for (const Transform* bone : player.GetComponentsInChildren<Transform>())
        points.push_back(bone->TransformPoint(Vector3::one));
    return points;
}

MATCHER(IsNear, "") {
    return (std::get<0>(arg) - std::get<1>(arg)).magnitude() < 0.01f;
}

TEST_F(UnitModelsTest, EveryUnitHasItsPortraitAndClipsThatLoopWithoutAJump) {
    StaticDataManager::instance()->Init(StaticDataManager::ReadBuiltIn());
    ASSERT_FALSE(InterfaceStaticData::units().empty());
    for (const auto& unit : InterfaceStaticData::units()) {
        SCOPED_TRACE(unit->referenceName);
        EXPECT_TRUE(Resources::Load<Sprite>("portraits/units/" + unit->referenceName + "/face"));
        const Ref<ClipPlayer> player =
            Instantiate(Resources::Load<ClipPlayer>("models/units/" + unit->referenceName));
        for (const std::string& clip : ClipsPlayedBy(*unit)) {
            ASSERT_TRUE(player->FindState(clip)) << clip;
            if (player->State(clip).wrapMode != WrapMode::Loop) continue;
            const std::vector<Vector3> start = PoseAt(*player, clip, 0);
            EXPECT_THAT(PoseAt(*player, clip, 1), testing::Pointwise(IsNear(), start)) << clip;
            EXPECT_THAT(PoseAt(*player, clip, 0.3f),
                        testing::Not(testing::Pointwise(IsNear(), start)))
                << clip;
        }
    }
}

TEST_F(UnitModelsTest, AMarchingUnitShowsItsFaceAndHoldsItsWeaponOnTheFarSide) {
    const Ref<Transform> grunt =
        Instantiate(Resources::LoadTemplate("models/units/grunt"))->transform();
    const auto facingWhenTurned = [&](float yaw) {
        grunt->SetLocalEulerAngles({0, yaw, 0});
        RenderScene::current().willDraw();
        return grunt->Find("Stage")->localToWorld().MultiplyVector(Vector3::forward);
    };
    for (const float way : {1.0f, -1.0f}) {
        const Vector3 facing = facingWhenTurned(90 * way);
        EXPECT_GT(facing.x * way, 0.5f);
        EXPECT_LT(facing.z, -0.3f);
        EXPECT_GT(grunt->FindDescendant("HandR")->position().z,
                  grunt->FindDescendant("HandL")->position().z);
    }
    EXPECT_NEAR(facingWhenTurned(180).z, -1, 1e-4f) << "left alone in a menu";
}

}  // namespace
}  // namespace gorath
