/*
 * Checks what a player would see and hear of the units: their models, clips, colours, pooled
 * effects and sounds. Tests on UnitViewTest place units made from small recipes, while those on
 * ShippedUnitsTest use the kinds in the game's own data, mostly by reference name. A typical test
 * puts a unit in a lane, drives it by state changes or by calling an effect directly, steps the
 * simulated time and then reads the components under the unit. Units and effects come from pools
 * and are used again, so many checks look at what an ended unit or effect leaves behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/math/Quaternion.h"
#include "battle/presentation/scenery/conditions/UnitVFXController.h"
#include "battle/presentation/scenery/render/AlphaParameterControl.h"
#include "battle/presentation/units/animation/UnitAnimationController.h"
#include "battle/presentation/units/attachments/ConverterBloomController.h"
#include "battle/presentation/units/attachments/FXHealerStaffAbilityController.h"
#include "battle/presentation/units/attachments/FXScorpionAttackAbilityController.h"
#include "battle/presentation/units/beams/SkinnedTrailController.h"
#include "battle/presentation/units/effects/FXAttackImpactAbilityController.h"
#include "battle/presentation/units/effects/FXLaserBotAbilityController.h"
#include "battle/presentation/units/effects/FXShieldBotAttackController.h"
#include "battle/presentation/units/effects/FXUIManaPopUpController.h"
#include "battle/presentation/units/effects/FXWizardAbilityController.h"
#include "battle/presentation/units/effects/VFXChainLightningController.h"
#include "battle/presentation/units/model/BoneLocatorScript.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "battle/presentation/units/model/UnitImpactFlashController.h"
#include "battle/presentation/units/model/UnitModelController.h"
#include "battle/presentation/units/model/UnitVisualPreparationController.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "foundation/config/Globals.h"
#include "foundation/pools/GameObjectPoolController.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/scene/GizmoUtility.h"
#include "foundation/sound/AudioClipData.h"
#include "foundation/sound/AudioSourceData.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/sound/GorathAudioPlayer.h"
#include "foundation/sound/UnitAudio.h"
#include "gamedata/units/UnitData.h"
#include "support/ExpectedErrors.h"
#include "support/game/SimulationTest.h"
#include "tests/battle/presentation/units/UnitModels.h"

namespace gorath {
namespace {

Color ColorOf(const UnitController& unit, const char* property) {
    return ModelOf(unit).mesh->material()->GetColor(property);
}

/// The sources that sound the definition now.
int Sounding(const AudioClipData& definition) {
    int sounding = 0;
    for (const auto& source : GorathAudioManager::instance()->player->audioSourceList) {
        // A definition is matched by address, not by content. Callers therefore have to pass the
        // audio manager's own record, by reference; a copy of it would count as silent.
        sounding += source->clipData == &definition && source->audioSource->isPlaying();
    }
    return sounding;
}

bool IsSounding(const AudioClipData& definition) {
    return Sounding(definition) > 0;
}

/// The pools of the units' effects that have something out on loan.
std::set<std::string> BusyPools() {
    std::set<std::string> busy;
    for (const auto& pool :
         GameObject::Find("Pools/Units")->GetComponentsInChildren<GameObjectPoolController>()) {
        // The result holds names, so a pool appears once however many of its objects are out, and
        // a failed comparison prints which pools were still busy.
        if (!pool->inUse.empty()) busy.insert(pool->name());
    }
    return busy;
}

using UnitViewTest = SimulationTest;
class ShippedUnitsTest : public BattleTest {
protected:
    /// Starts the battle once the sounds have loaded, so that the units' own are heard.
    void StartBattleWithSounds() {
        GorathAudioManager& audio = *GorathAudioManager::instance();
        audio.Load();
        // A fatal assertion leaves just this helper, not the test that called it. Callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE so that they stop too when the sounds do not load.
        ASSERT_TRUE(StepUntil([&] { return audio.isDone; }));
        StartBattle();
    }
};

/// A laser bot's beam, switched on.
Ref<FXLaserBotAbilityController> BeamOf(UnitController& bot) {
    // The beam is taken from its pool and started without any attack, so the test itself decides
    // when it begins and, through Remove, when it ends.
    const auto beam = PoolManager::GetPoolable<FXLaserBotAbilityController>();
    beam->Init(bot);
    return beam;
}

TEST_F(ShippedUnitsTest, EveryKindFightsOnBothSidesAndEveryEffectComesBack) {
    // The kinds follow one another in a single battle, so both sides get enough health to last
    // through the whole loop.
    localSettings.startingHealth = remoteSettings.startingHealth = 1000;
    StartBattle();
    UnitManager& units = *UnitManager::instance();
    std::set<std::string> used;
    // The pools are looked at once in five frames, so a run of 400 frames gives 80 samples. An
    // effect that is borrowed and returned between two samples goes unnoticed. What was seen
    // gathers in one set across the kinds, because an effect need be seen just once in the whole
    // test.
    const auto watch = [&](int frames) {
        for (int i = 0; i < frames; i += 5) {
            Step(5);
            used.merge(BusyPools());
        }
    };

    for (const std::shared_ptr<UnitData>& kind : InterfaceStaticData::units()) {
        SCOPED_TRACE(kind->referenceName);
        // Ours fights in one lane and theirs in another; a third has the tower to itself.
        for (const auto& [player, enemy, lane] :
             {std::array{localID, remoteID, 0}, {remoteID, localID, 2}}) {
            UnitController& unit = AddUnit(player, kind->referenceName, lane, 6);
            EXPECT_EQ(ModelOf(unit).modelID, kind->ID);
            AddUnit(player, "Grunt", lane, 3);
            AddUnit(enemy, "Chick", lane, 11);
            UnitController& foe = AddUnit(enemy, "Grunt", lane, 8);
            // Which abilities the fight itself brings out is a matter of balance.
            for (const UnitAbility& ability : kind->unitAbilities)
                unit.vfxController->TriggerAbilityVFX(ability, unit, {&foe});
        }
        AddUnit(localID, kind->referenceName, 1, 8);
        watch(400);
        // The lanes are cleared between kinds, so that a survivor of one round cannot take part in
        // the next.
        units.RemoveAllUnits();
    }
    // Effects may outlast the units that started them. The pause lets the last ones run out before
    // the pools are expected to have nothing on loan.
    StepSeconds(8);

    EXPECT_EQ(BusyPools(), std::set<std::string>());
    // The walk goes over the pools and not over the kinds, so an effect pool added without a unit
    // that brings it out fails here.
    for (const Ref<Transform>& pool : GameObject::Find("Pools/Units")->transform()->children()) {
        // No ability starts the gargoyle's.
        EXPECT_TRUE(used.contains(pool->name()) || pool->name() == "GargoyleFortify")
            << pool->name();
    }
}

TEST_F(ShippedUnitsTest, EveryModelHasTheClipsThatItsKindPlays) {
    using enum AnimControllerType;
    // A kind is looked up by its controller type with at(), which throws for a type without a row,
    // so a new type needs an entry here. The clips that the types have in common, idle and run,
    // are appended below: a Gargoyle is checked for its three clips and those two.
    const std::map<AnimControllerType, std::vector<std::string>> ownClips{
        {Generic, {"attack", "capture"}},
        {Defender, {"attack", "capture", "fortify", "idle_fortified", "attack_fortified"}},
        {Minotaur, {"attack", "capture", "charge", "attackCharge"}},
        {Archer, {"attack", "capture", "firstattack", "attackout"}},
        {Commander, {"attack", "capture", "capturepose"}},
        {Hydra, {"attack", "capture"}},
        {Berserker, {"capture", "attack1", "attack2"}},
        {Gargoyle, {"fortify", "idle_fortified", "attackMelee"}},
        {Sandworm,
         {"attackin", "attackidle", "attackout", "capturein", "captureidle", "captureout"}},
    };
    for (const std::shared_ptr<UnitData>& kind : InterfaceStaticData::units()) {
        const auto model = Resources::Load<ModelInfo>(UnitModelController::GetModelPath(*kind));
        ASSERT_TRUE(model) << kind->referenceName;
        EXPECT_EQ(model->modelID, kind->ID);
        std::vector<std::string> clips = ownClips.at(kind->animCtrlType);
        clips.insert(clips.end(), {"idle", "run"});
        for (const std::string& clip : clips) {
            EXPECT_TRUE(model->GetComponent<ClipPlayer>()->FindState(clip))
                << kind->referenceName << " " << clip;
        }
    }
}

TEST_F(ShippedUnitsTest, AWizardsHaloBrightensAsItsStaffChargesAndGoesOutWithIt) {
    StartBattle();
    UnitController& unit = AddUnit(localID, "Wizard", 1, 6);
    const auto fader = ModelOf(unit).GetComponentInChildren<AlphaParameterControl>(true);
    ASSERT_TRUE(fader);
    const Ref<SpriteRenderer> halo = fader->GetComponent<SpriteRenderer>();
    // In its first frame the staff's animator has not yet run, and the halo is clear.
    Step();
    // The halo is sampled once a step for a hundred steps. Its alpha must not fall below 0.35,
    // less a rounding allowance, and must vary by more than 0.2, so the brightest sample lies
    // above about 0.55. A constant halo would pass the first check and fail the second.
    std::vector<float> alphas;
    for (int i = 0; i < 100; ++i) {
        Step();
        alphas.push_back(halo->material()->GetColor("_Color").a);
    }
    const auto [faintest, brightest] = std::ranges::minmax(alphas);
    EXPECT_GE(faintest, 0.35f - 1e-4f);
    EXPECT_GT(brightest - faintest, 0.2f);
    EXPECT_TRUE(fader->enabled());

    UnitManager::instance()->RemoveAllUnits();
    Step();
    EXPECT_FALSE(fader->enabled());
}

TEST_F(ShippedUnitsTest, ARemoteWizardsBoltArcsOverItsOwnSideToAboveOurVillage) {
    StartBattle();
    UnitController& wizard = AddUnit(remoteID, "Wizard", 1, 4);
    int lines = 0;
    // The handler counts the lines drawn into a local variable by reference. It has to be
    // disconnected before that variable goes out of scope, which the last line of the test does.
    const Connection drawing = GizmoUtility::OnLine().Connect([&](Vector3, Vector3) { ++lines; });
    UnitAbility ability;
    ability.abilityDelay = 0.6f;
    const auto bolt = PoolManager::GetPoolable<FXWizardAbilityController>();
    bolt->Init(wizard, {}, &ability);

    // Two path points, the first of them twice, and the end twice: a Catmull-Rom path.
    const std::vector<Vector3> points = bolt->flightPoints();
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[0], points[1]);
    EXPECT_EQ(points[3], points[4]);
    const Vector3 aboveOurVillage =
        wizard.lane()->GetVillageEntrancePosition(true) + Vector3::up * 2;
    EXPECT_EQ(points[4], aboveOurVillage);
    // The path points turn with the effect, so the rise comes on the remote wizard's own side.
    EXPECT_LT(points[2].x, wizard.transform()->position().x - 1);
    Step();
    EXPECT_GT(lines, 0);

    const Ref<Transform> star = bolt->transform()->FindDescendant("Bolt");
    // The ability's delay of 0.6 s is the flight time. At 0.65 s the star has arrived, yet the
    // effect is still out; another 0.6 s later it is back in its pool.
    StepSeconds(0.65);
    EXPECT_LT(Vector3::Distance(star->position(), points.back()), 0.01);
    EXPECT_TRUE(bolt->isInFlight());
    StepSeconds(0.6);
    EXPECT_TRUE(bolt->isInPool);
    EXPECT_FALSE(bolt->isInFlight());
    // Once the bolt is back in the pool, a further frame must add no lines to the count, so the
    // path is drawn just while the effect is out.
    const int drawn = lines;
    Step();
    EXPECT_EQ(lines, drawn);
    GizmoUtility::OnLine().Disconnect(drawing);
}

TEST_F(ShippedUnitsTest, AHealersStaffFollowsItsChargeAgainAfterTwoQuickFlares) {
    StartBattle();
    UnitController& unit = AddUnit(localID, "Healer", 1, 6);
    Step(2);
    auto& staff = *ModelOf(unit).GetComponentInChildren<FXHealerStaffAbilityController>(true);
    const Ref<Animator> glow =
        ModelOf(unit).transform()->FindDescendant("Glow")->GetComponent<Animator>();
    ASSERT_TRUE(glow->currentState().IsName("charge"));

    // The flares start at 0 and 0.3 s. At 0.8 s the glow must still be in release, so the end of
    // the first flare has not cut the second short. At 1.1 s, which is 0.8 s after the second
    // flare, it must have returned to charge.
    staff.PlayReleaseAnimation();
    StepSeconds(0.3);
    staff.PlayReleaseAnimation();
    StepSeconds(0.5);
    EXPECT_TRUE(glow->currentState().IsName("release"));
    StepSeconds(0.3);
    EXPECT_TRUE(glow->currentState().IsName("charge"));
}

TEST_F(ShippedUnitsTest, AStaffSwitchedOffInItsUnitsLifeMissesTheRemovalUntilActivatedAgain) {
    StartBattle();
    UnitController& unit = AddUnit(localID, "Healer", 1, 6);
    Step(2);
    auto& staff = *ModelOf(unit).GetComponentInChildren<FXHealerStaffAbilityController>(true);
    const Ref<GameObject> glow = ModelOf(unit).transform()->FindDescendant("Glow")->gameObject();
    // The glow has to be on at the start, or finding it still on after the removal would say
    // nothing about the staff.
    ASSERT_TRUE(glow->activeSelf());

    staff.SetEnabled(false);
    UnitManager::instance()->RemoveAllUnits();
    EXPECT_TRUE(glow->activeSelf());

    // The unit has already been removed, but its object lives on in the pool. Activating the staff
    // attaches it to the unit again, and calling OnRemove directly then shows that the removal
    // reaches it.
    staff.SetEnabled(true);
    staff.Activate(unit);
    unit.OnRemove();
    EXPECT_FALSE(glow->activeSelf());
}

TEST_F(ShippedUnitsTest, AScorpionsGlintRunsOnACopyOfItsMaterialAndEndsOffTheSting) {
    StartBattle();
    UnitController& unit = AddUnit(localID, "Scorpion", 1, 6);
    Step(2);
    auto& sting = *ModelOf(unit).GetComponentInChildren<FXScorpionAttackAbilityController>(true);
    const Ref<Renderer> glint =
        ModelOf(unit).transform()->FindDescendant("Glint")->GetComponent<Renderer>();
    // The glint is animated by shifting its material's texture offset. On a material shared with
    // other renderers that shift would show on them as well, hence the copy, known by its name's
    // ending. The same copy must still be in place during the glow, and rest at (0, -1)
    // afterwards.
    const std::shared_ptr<Material> copy = glint->sharedMaterial();
    EXPECT_TRUE(copy->name.ends_with("_runTimeMat")) << copy->name;

    sting.AttackGlow();
    StepSeconds(0.1);
    EXPECT_EQ(glint->sharedMaterial(), copy);
    StepSeconds(2);
    EXPECT_EQ(copy->mainTextureOffset(), Vector2(0, -1));
}

TEST_F(ShippedUnitsTest, TheLoaderFetchesEveryKindAndStandsInForAMissingModel) {
    StartBattle();
    UnitController& unit = AddUnit(localID, "Colossus", 1, 0);
    const std::size_t packed = unit.modelController->models.size();
    UnitKind("Wizard").modelPath = "/nowhere";
    // The expected message joins the models' folder with the path set above. Both the path and the
    // expectation have to be in place before the task starts, since the error is raised while it
    // runs.
    ExpectError("Couldnt find a unit model here: Units/Models/nowhere");

    const auto loader = unit.GetComponentInChildren<UnitVisualPreparationController>();
    const TaskHandle loading = loader->StartTask(loader->PrepareVisuals(&local(), &unit));
    ASSERT_TRUE(StepUntil([&] { return !loading.isRunning(); }));
    // One model is added for each kind, on top of those already packed for the placed unit. The
    // Wizard counts as well, although its path leads nowhere, because a substitute takes the place
    // of its model.
    EXPECT_EQ(unit.modelController->models.size(), packed + InterfaceStaticData::units().size());
}

TEST_F(UnitViewTest, AModelFacesItsMarchAndWearsItsOwnersColour) {
    UnitController& unit = Place(Dummy(), us, 6);
    EXPECT_NEAR(ModelOf(unit).transform()->forward().x, 1, 0.001);
    EXPECT_EQ(ColorOf(unit, "_SideColor"), Globals::playerColorLocal);

    unit.SetPlayer(Player(them));
    EXPECT_NEAR(ModelOf(unit).transform()->forward().x, -1, 0.001);
    EXPECT_EQ(ColorOf(unit, "_SideColor"), Globals::playerColorRemote);
    // Effects under the root take its turn, and those that face a side turn themselves.
    EXPECT_EQ(unit.transform()->localRotation(), Quaternion::identity);

    // Given 0.4 s to grow, the model should stand at half height after 0.2 s. The tolerance of
    // 0.06 is worth 0.024 s of growth, which leaves room for the frame in which it begins.
    unit.modelController->Init(unit, 0.4f);
    StepSeconds(0.2);
    EXPECT_NEAR(ModelOf(unit).transform()->localScale().y, 0.5, 0.06);
}

TEST_F(UnitViewTest, TheWindUpEndsAtTheAttacksStartAndEachCycleLastsOneInterval) {
    UnitController& unit = Place(Kind({.attackSpeed = 2}), us, 6);
    Step();
    const ClipState& attack = ClipsOf(unit).State("attack");
    // With the attack due in 0.25 s, the clip is entered 0.25 s before its end and runs at normal
    // speed, so that it finishes just as the attack starts.
    unit.attackStartTime = Now() + 0.25;
    unit.animationController->SetNextAnimationState(UnitState::Attack);
    EXPECT_NEAR(attack.time, attack.length() - 0.25, 0.001);
    EXPECT_EQ(attack.speed, 1);

    // By now the attack is 0.03 s old. Two attacks a second make an interval of 0.5 s, so a clip
    // of length L has to run at speed 2L; 0.03 s is then 0.06 of a cycle, well under the 0.2
    // allowed.
    StepSeconds(0.28);
    EXPECT_FLOAT_EQ(attack.speed, attack.length() * 2);
    EXPECT_LT(attack.normalizedTime(), 0.2);
}

TEST_F(UnitViewTest, IdleMovesAgainAfterAFreeze) {
    UnitController& unit = Place(Dummy(), us, 6);
    Freeze(unit, 0.5f);
    unit.ChangeState(UnitState::Idle);
    EXPECT_EQ(ClipsOf(unit).State("idle").speed, 0);
    EXPECT_EQ(ClipsOf(unit).State("run").speed, 0);

    // Without this the thawed unit could march off and leave Idle before the check. The run clip
    // is checked too, although it is not playing, because a speed left at 0 would show as soon as
    // the unit moved.
    unit.behaviourController->movementDisabled = true;
    StepSeconds(1);
    ASSERT_EQ(unit.state, UnitState::Idle);
    EXPECT_EQ(ClipsOf(unit).State("idle").speed, 1);
    EXPECT_EQ(ClipsOf(unit).State("run").speed, 1);
}

TEST_F(ShippedUnitsTest, EveryKindStandsIdleAtFullSpeedUnlessFrozen) {
    StartBattle();
    for (const char* kind : {"Grunt", "Defender", "Minotaur", "Archer", "Commander", "Berserker",
                             "Hydra", "Gargoyle"}) {
        SCOPED_TRACE(kind);
        UnitController& unit = AddUnit(localID, kind, 1, 6);
        ClipState& idle = ClipsOf(unit).State("idle");
        // As a freeze leaves it when it ends while the unit is about something else.
        idle.speed = 0;
        // Going through Move makes the unit enter Idle afresh, and it is on entering that the
        // clip's speed is set back to 1.
        unit.ChangeState(UnitState::Move);
        unit.ChangeState(UnitState::Idle);
        EXPECT_EQ(idle.speed, 1);
    }
}

TEST_F(UnitViewTest, AShieldBotsSwipeGoesBackWithItAndNotToTheObjectsNextUnit) {
    const int bot = Kind({});
    InterfaceStaticData::GetUnitData(bot)->attackVisual =
        UnitAbility::VisualEffectType::ShieldbotAttack;
    UnitController& unit = Place(bot, us, 6);
    // An attack that starts now has no wind-up, so the swipe is already there when ChangeState
    // returns.
    unit.attackStartTime = Now();
    unit.ChangeState(UnitState::Attack);
    const auto swipe = unit.GetComponentInChildren<FXShieldBotAttackController>();
    ASSERT_TRUE(swipe);

    // The same unit object goes on as a unit of another kind. The old swipe must return to its
    // pool with the shield bot, and an attack by the new unit must not fetch it again.
    Reuse(unit, Kind({}), 6);
    EXPECT_TRUE(swipe->isInPool);
    unit.attackStartTime = Now();
    unit.ChangeState(UnitState::Attack);
    EXPECT_TRUE(swipe->isInPool);
    EXPECT_EQ(unit.GetComponentInChildren<FXShieldBotAttackController>(), nullptr);
}

TEST_F(ShippedUnitsTest, AConvertersBloomTiltsAgainWhenItChangesSides) {
    StartBattle();
    UnitController& unit = AddUnit(localID, "Converter", 1, 4);
    const auto bloom = ModelOf(unit).GetComponentInChildren<ConverterBloomController>(true);
    ASSERT_NE(bloom, nullptr);
    // The rotations are compared by the angle between them, since different Euler triples can
    // describe the same rotation. The sign of the tilt follows the owner: 60 degrees for the local
    // player, -60 for the remote one.
    const auto tiltedBy = [&](float degrees) {
        return Quaternion::Angle(bloom->transform()->localRotation(),
                                 Quaternion::Euler(degrees, -90, 0)) < 0.01f;
    };
    EXPECT_TRUE(tiltedBy(60));
    unit.SetPlayer(remote());
    EXPECT_TRUE(tiltedBy(-60));
}

TEST_F(ShippedUnitsTest, AUnitCalledAwayInItsWindUpKeepsRunning) {
    StartBattle();
    UnitController& unit = AddUnit(localID, "Berserker", 1, 4);
    // The attack is due in 0.4 s and the unit changes sides before that. At 0.6 s the planned
    // start has passed, and the run clip must still be playing instead of an attack left over from
    // the old side.
    unit.attackStartTime = TimeManager::networkTime() + 0.4;
    unit.ChangeState(UnitState::Attack);
    unit.SetPlayer(remote());
    StepSeconds(0.6);
    EXPECT_TRUE(ClipsOf(unit).IsPlaying("run"));
}

TEST_F(ShippedUnitsTest, AShieldBotsSwipeIsNotEndedByTheOneBefore) {
    StartBattle();
    UnitController& unit = AddUnit(localID, "Shieldbot", 1, 4);
    for (int swipe = 0; swipe < 2; ++swipe) {
        unit.ChangeState(UnitState::Attack);
        // The second swipe starts 0.8 s after the first. The check comes 1.6 s after the first and
        // 0.8 s after the second, so a delayed ending left from the first swipe would have had
        // time to switch off the second.
        StepSeconds(0.8);
    }
    const auto effect = unit.GetComponentInChildren<FXShieldBotAttackController>();
    EXPECT_TRUE(effect->GetComponentInChildren<Animator>(true)->isActiveAndEnabled());
}

TEST_F(UnitViewTest, AHitFlashesOnceAndReturnsToTheTint) {
    UnitController& unit = Place(Dummy(), us, 6);
    unit.animationController->flashController->DoCustomColoring(Color::blue, 0.1f);
    // The blue tint fades in over 0.1 s, so it has to be complete before the hit; it is the colour
    // that the flash must return to.
    StepSeconds(0.2);

    unit.VisualImpact();
    // Two hits in the same frame share one impact effect, so the pool lends out one object and not
    // two.
    unit.VisualImpact();
    EXPECT_EQ(unit.GetComponentsInChildren<FXAttackImpactAbilityController>().size(), 1u);
    EXPECT_NE(ColorOf(unit, "_FlashColor"), Color::blue);
    StepSeconds(0.2);
    EXPECT_EQ(ColorOf(unit, "_FlashColor"), Color::blue);
}

TEST_F(ShippedUnitsTest, ARemoteLaserBotsBeamTurnsToItsSideAndItsSoundEndsWithIt) {
    ASSERT_NO_FATAL_FAILURE(StartBattleWithSounds());
    UnitController& bot = AddUnit(remoteID, "Laserbot", 1, 4);
    const auto beam = BeamOf(bot);
    const std::vector<AudioClipData>& sounds = GorathAudioManager::GetUnitAudio(bot.id).abilities;
    // The kind has to have exactly one ability sound, as the checks below take the first entry to
    // be the beam's.
    ASSERT_EQ(sounds.size(), 1u);
    Step();
    // The negative x scale mirrors the beam, which makes it point the remote player's way; its
    // size is the lane's scale factor.
    EXPECT_FLOAT_EQ(beam->transform()->localScale().x, -bot.lane()->GetLogicalScaleFactor());
    EXPECT_TRUE(IsSounding(sounds[0]));

    beam->Remove();
    Step();
    EXPECT_TRUE(beam->isInPool);
    EXPECT_FALSE(IsSounding(sounds[0]));
}

TEST_F(ShippedUnitsTest, RemovingOneLaserBotsBeamLeavesTheSoundOfAnotherBeam) {
    ASSERT_NO_FATAL_FAILURE(StartBattleWithSounds());
    UnitController& first = AddUnit(localID, "Laserbot", 0, 4);
    UnitController& second = AddUnit(localID, "Laserbot", 2, 4);
    const auto firstBeam = BeamOf(first);
    const auto secondBeam = BeamOf(second);
    // Both beams play the same definition, because the unit audio is kept by kind. Stopping a
    // sound by its definition would silence both, and the count after the first removal would be 0
    // instead of 1.
    const AudioClipData& sound = GorathAudioManager::GetUnitAudio(first.id).abilities.at(0);
    Step();
    ASSERT_EQ(Sounding(sound), 2);

    firstBeam->Remove();
    Step();
    EXPECT_EQ(Sounding(sound), 1);
    secondBeam->Remove();
    EXPECT_EQ(Sounding(sound), 0);
}

TEST_F(ShippedUnitsTest, ABeamRemovedWhileTheSoundsArePausedStaysSilentAfterTheyResume) {
    ASSERT_NO_FATAL_FAILURE(StartBattleWithSounds());
    UnitController& bot = AddUnit(localID, "Laserbot", 1, 4);
    const auto beam = BeamOf(bot);
    const AudioClipData& sound = GorathAudioManager::GetUnitAudio(bot.id).abilities.at(0);
    Step();
    ASSERT_TRUE(IsSounding(sound));

    const auto& player = GorathAudioManager::instance()->player;
    player->PauseAll(true);
    // The beam goes while its source is paused. The removal has to end the sound even so, or
    // ResumeAll would bring it back with no beam left to stop it.
    beam->Remove();
    player->ResumeAll();
    Step();
    EXPECT_FALSE(IsSounding(sound));
}

TEST_F(ShippedUnitsTest, KindsWithMannersOfTheirOwnPlayTheirClipsInTurn) {
    using enum UnitState;
    // A script pairs each state to enter with the clip that must then play. The order matters: a
    // Berserker alternates between two attacks, a Minotaur charges on its first move and runs on
    // the next, and a Sandworm comes out of the ground when it leaves Capturing.
    const std::map<std::string, std::vector<std::pair<UnitState, std::string>>> scripts{
        {"Berserker", {{Attack, "attack1"}, {Attack, "attack2"}, {Attack, "attack1"}}},
        {"Minotaur", {{Move, "charge"}, {Attack, "attack"}, {Move, "run"}}},
        {"Gargoyle", {{Attack, "attackMelee"}, {Idle, "idle"}, {Capturing, "idle"}}},
        {"Sandworm", {{Capturing, "capturein"}, {Move, "captureout"}}},
    };
    StartBattle();
    for (const auto& [kind, script] : scripts) {
        UnitController& unit = AddUnit(localID, kind, 1, 6);
        for (const auto& [state, clip] : script) {
            // Before an attack the expected clip must not be playing yet, or the check after the
            // change would prove nothing. Other states are exempt, since a Gargoyle goes from Idle
            // to Capturing with the same clip.
            ASSERT_FALSE(ClipsOf(unit).IsPlaying(clip) && state == Attack) << kind << " " << clip;
            unit.ChangeState(state);
            EXPECT_TRUE(ClipsOf(unit).IsPlaying(clip)) << kind << " " << clip;
        }
    }
}

TEST_F(ShippedUnitsTest, AHydraGrowsTwoHeadsAndNoMore) {
    StartBattle();
    UnitController& hydra = AddUnit(localID, "Hydra", 1, 0);
    // Each round counts the necks that have reached nearly full size and then asks for one more
    // head. The counts are therefore 0, 1 and 2, and still 2 after the third request.
    for (const int expected : {0, 1, 2, 2}) {
        int grown = 0;
        for (const auto& neck : ModelOf(hydra).GetComponentsInChildren<BoneLocatorScript>()) {
            grown += neck->transform()->localScale().x > 0.9f;
        }
        EXPECT_EQ(grown, expected);
        hydra.animationController->TriggerSpecificAnimation("grow");
        StepSeconds(1);
    }
}

TEST_F(ShippedUnitsTest, ADefendersStepBackEndsWithItsLife) {
    StartBattle();
    UnitController& defender = AddUnit(localID, "Defender", 1, 6);
    // The holder belongs to the unit's object and not to the model on it. A step back left on it
    // would shift the next unit to use that object, so the removal has to reset it to zero.
    const Ref<Transform> holder = defender.modelController->transform();
    defender.behaviourController->SetIsFortified(true);
    defender.ChangeState(UnitState::Idle);
    defender.ChangeState(UnitState::Idle);
    EXPECT_LT(holder->localPosition().x, -0.1);

    UnitManager::instance()->RemoveAllUnits();
    EXPECT_EQ(holder->localPosition(), Vector3::zero);
}

}  // namespace
}  // namespace gorath
