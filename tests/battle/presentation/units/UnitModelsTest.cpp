/*
 * Checks the shipped unit models against the built-in game data, so that a unit never asks for a
 * clip, portrait or model that is not there. The helpers derive from a unit's data which clips it
 * plays and which other kinds it raises. The tests then load the models and hero packs and compare
 * them with those lists. The last test looks at how a model turns towards the viewer when it is
 * drawn. The data tests must load the static data first, because the lists are built from it.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <vector>

#include "battle/match/spells/effects/SpellEffectTransform.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/abilities/effects/AbilityCreateSpawnPoint.h"
#include "battle/simulation/abilities/effects/AbilitySpawn.h"
#include "battle/simulation/abilities/effects/AbilitySpawnAtTarget.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/StaticDataManager.h"
#include "gamedata/spells/UnitSpellData.h"
#include "support/engine/WorldTest.h"
#include "ui/framework/assets/AssetsDB.h"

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
    // A controller type that is not in the map gets an empty list here, so such a unit needs just
    // the common clips and those of its abilities.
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
    // Clamping keeps time 1 at the clip's last frame. A looping clip would wrap round to its
    // start, and the comparison of both ends would compare the start with itself. The mode stays
    // changed afterwards, so callers have to read it before they ask for a pose.
    player.State(clip).wrapMode = WrapMode::ClampForever;
    player.State(clip).SetNormalizedTime(normalizedTime);
    // Applies the chosen time to the bones at once; their transforms are read right after this.
    player.Sample();
    std::vector<Vector3> points;
    // A point away from the bone's origin also moves when the bone only rotates or scales, which
    // its position alone would not reveal.
    for (const Transform* bone : player.GetComponentsInChildren<Transform>())
        points.push_back(bone->TransformPoint(Vector3::one));
    return points;
}

/// The kinds that a unit of this kind raises for its own side.
std::vector<int> RaisedBy(const UnitData& unit) {
    // Three kinds of effect raise units; others are passed over. The same kind may be listed more
    // than once, which the caller's set absorbs.
    std::vector<int> raised;
    for (const UnitAbility& ability : unit.unitAbilities) {
        for (const auto& effect : ability.abilityEffects) {
            if (const auto* spawn = dynamic_cast<const AbilitySpawn*>(effect.get()))
                raised.push_back(spawn->unit.orbID);
            if (const auto* spawn = dynamic_cast<const AbilitySpawnAtTarget*>(effect.get()))
                raised.push_back(spawn->unit.orbID);
            if (const auto* point = dynamic_cast<const AbilityCreateSpawnPoint*>(effect.get()))
                raised.push_back(point->unit.orbID);
        }
    }
    return raised;
}

MATCHER(IsNear, "") {
    // Receives a pair of points, one from each pose, and accepts them when they lie less than 0.01
    // apart.
    return (std::get<0>(arg) - std::get<1>(arg)).magnitude() < 0.01f;
}

TEST_F(UnitModelsTest, EveryUnitHasItsPortraitAndClipsThatLoopWithoutAJump) {
    StaticDataManager::instance()->Init(StaticDataManager::ReadBuiltIn());
    // An empty list would let the loop below pass without checking a single unit.
    ASSERT_FALSE(InterfaceStaticData::units().empty());
    for (const auto& unit : InterfaceStaticData::units()) {
        SCOPED_TRACE(unit->referenceName);
        EXPECT_TRUE(Resources::Load<Sprite>("portraits/units/" + unit->referenceName + "/face"));
        const Ref<ClipPlayer> player =
            Instantiate(Resources::Load<ClipPlayer>("models/units/" + unit->referenceName));
        for (const std::string& clip : ClipsPlayedBy(*unit)) {
            ASSERT_TRUE(player->FindState(clip)) << clip;
            // Clips that do not loop may end in another pose than they began, so for them it is
            // enough that they exist.
            if (player->State(clip).wrapMode != WrapMode::Loop) continue;
            const std::vector<Vector3> start = PoseAt(*player, clip, 0);
            EXPECT_THAT(PoseAt(*player, clip, 1), testing::Pointwise(IsNear(), start)) << clip;
            // A clip in which nothing moves would pass the check above, so the pose partway
            // through has to differ from the start.
            EXPECT_THAT(PoseAt(*player, clip, 0.3f),
                        testing::Not(testing::Pointwise(IsNear(), start)))
                << clip;
        }
    }
}

TEST_F(UnitModelsTest, EveryHerosPackHoldsAModelOfEachKindItsSideCanField) {
    StaticDataManager::instance()->Init(StaticDataManager::ReadBuiltIn());
    // Any side may field an ancient, and the other side's spells turn units into a kind of theirs.
    std::set<int> everyones;
    for (const auto& unit : InterfaceStaticData::units()) {
        if (unit->orbIsAncient()) everyones.insert(unit->ID);
    }
    for (const auto& spell : InterfaceStaticData::spells()) {
        const auto* cast = dynamic_cast<const UnitSpellData*>(spell.get());
        // For a spell of another type the cast gives null, and an empty list of the same type
        // takes the place of its effects.
        for (const auto& effect : cast ? cast->effects : decltype(cast->effects){}) {
            if (const auto* turn = dynamic_cast<const SpellEffectTransform*>(effect.get()))
                everyones.insert(turn->unit.orbID);
        }
    }
    ASSERT_FALSE(everyones.empty());

    for (const auto& hero : InterfaceStaticData::goraths()) {
        SCOPED_TRACE(hero->referenceName);
        std::set<int> needed = everyones;
        for (const UnitReference& unit : hero->units) needed.insert(unit.orbID);
        std::vector<int> open(needed.begin(), needed.end());
        // Follows raised units to the end, since a raised unit may raise others. Only a kind that
        // is new to the set is opened, so circles end: if A raises B and B raises A, B is opened
        // once and A is not opened again.
        while (!open.empty()) {
            const UnitData* kind = InterfaceStaticData::GetUnitData(open.back());
            open.pop_back();
            ASSERT_TRUE(kind);
            for (const int raised : RaisedBy(*kind)) {
                if (needed.insert(raised).second) open.push_back(raised);
            }
        }

        const auto models = AssetsDB::Find()->GetAsset(AssetsDB::PackOf(hero->referenceName),
                                                       hero->referenceName + "_units");
        ASSERT_TRUE(models);
        std::set<int> packed;
        // The argument includes inactive models, so a model counts as packed even if it is
        // switched off in the pack.
        for (const auto& model : models->GetComponentsInChildren<ModelInfo>(true))
            packed.insert(model->modelID);
        // Extra models in a pack are fine; only a needed kind that is absent fails, and its number
        // is printed.
        for (const int kind : needed) EXPECT_TRUE(packed.contains(kind)) << kind;
    }
}

TEST_F(UnitModelsTest, AMarchingUnitShowsItsFaceAndHoldsItsWeaponOnTheFarSide) {
    const Ref<Transform> grunt =
        Instantiate(Resources::LoadTemplate("models/units/grunt"))->transform();
    const auto facingWhenTurned = [&](float yaw) {
        grunt->SetLocalEulerAngles({0, yaw, 0});
        // Announces a drawing pass before the stage's matrix is read, so that a turn made only for
        // drawing is included in the result.
        RenderScene::current().willDraw();
        return grunt->Find("Stage")->localToWorld().MultiplyVector(Vector3::forward);
    };
    // Covers both marching directions. Multiplying by the sign lets one check serve both: at a yaw
    // of -90 the model faces negative x, and the product is positive again.
    for (const float way : {1.0f, -1.0f}) {
        const Vector3 facing = facingWhenTurned(90 * way);
        EXPECT_GT(facing.x * way, 0.5f);
        // Negative z is the near side, so the face must lean clearly towards the viewer, while the
        // right hand has to be farther away than the left.
        EXPECT_LT(facing.z, -0.3f);
        EXPECT_GT(grunt->FindDescendant("HandR")->position().z,
                  grunt->FindDescendant("HandL")->position().z);
    }
    // A model that already faces the viewer must get no extra turn, hence the much tighter
    // tolerance.
    EXPECT_NEAR(facingWhenTurned(180).z, -1, 1e-4f) << "left alone in a menu";
}

}  // namespace
}  // namespace gorath
