/*
 * Checks what the heroes show: the clip, mesh, renderers, particles and flash colour that follow a
 * request for a state or a skin. The battle tests write the players' settings before StartBattle,
 * since the heroes are built from them, then trigger states and step the game before reading the
 * result. The skin and flash tests need no battle and drive a GorathSkinController on a template
 * of their own. The last two spoil shared game data or scene references on purpose and put them
 * back.
 */
#include <algorithm>

#include "base/math/Curve.h"
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"
#include "battle/presentation/scenery/heroes/GorathController.h"
#include "battle/presentation/scenery/heroes/GorathManager.h"
#include "battle/presentation/scenery/heroes/GorathSkinController.h"
#include "battle/presentation/scenery/heroes/GorathState.h"
#include "battle/presentation/scenery/islands/SceneryController.h"
#include "battle/simulation/conditions/ConditionController.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"
#include "support/ExpectedErrors.h"
#include "support/game/BattleTest.h"

namespace gorath {
namespace {

class HeroTest : public BattleTest {
protected:
    // Looked up through the manager at each call, so this and its counterpart can be used only
    // after StartBattle.
    static GorathController& ours() { return *GorathManager::instance()->localGorath; }
    static GorathController& theirs() { return *GorathManager::instance()->remoteGorath; }

    // Tells what is on screen, which can differ from the controller's state: a reaction during a
    // power changes the state but not the clip.
    static std::string_view Playing(const GorathController& hero) {
        return hero.animationController->anims.front()->currentState().name;
    }
    static SkinnedMeshRenderer& Body(const GorathController& hero) {
        return *hero.GetComponentInChildren<SkinnedMeshRenderer>();
    }

    // The two steps let the animator take up the new state before its clip is read.
    std::string_view Request(GorathState state) {
        ours().TriggerAnimation(state);
        Step(2);
        return Playing(ours());
    }
};

class EveryHeroTest : public HeroTest, public testing::WithParamInterface<int> {};
// The end of the range is left out, so the tests run for the hero IDs 0 to 5.
INSTANTIATE_TEST_SUITE_P(Heroes, EveryHeroTest, testing::Range(0, 6));

TEST_P(EveryHeroTest, EntersReactsAndStaysWithItsVerdict) {
    // Both sides get the same hero, so the differing meshes below come from the skin and not from
    // the hero.
    localSettings.gorathID = remoteSettings.gorathID = GetParam();
    remoteSettings.gorathSkinID = remoteSettings.islandSkinID = 3;
    StartBattle();
    Step(2);
    EXPECT_EQ(Playing(ours()), "start");
    EXPECT_EQ(Playing(theirs()), "start_alt");
    // MultiplyVector turns a direction and ignores position. Ours must face +x and theirs -x, that
    // is, each other.
    EXPECT_GT(Body(ours()).transform()->localToWorld().MultiplyVector(Vector3::forward).x, 0);
    EXPECT_LT(Body(theirs()).transform()->localToWorld().MultiplyVector(Vector3::forward).x, 0);
    EXPECT_NE(Body(ours()).mesh, Body(theirs()).mesh);

    EXPECT_EQ(Request(GorathState::ManaPotion), "manapotion");
    EXPECT_EQ(Request(GorathState::ReactionNegative), "negative");
    EXPECT_EQ(Request(GorathState::SpellCast), "gorathpower");
    // A reaction does not interrupt a power: the clip stays, although the state moves on to the
    // reaction. The potion and the negative reaction before it did give way to the next request.
    EXPECT_EQ(Request(GorathState::ReactionPositive), "gorathpower");
    EXPECT_EQ(ours().animationController->state, GorathState::ReactionPositive);

    // The local player wins. From here on no request may displace the verdict, which is what the
    // idle and reaction requests below try to do.
    GorathManager::instance()->ShowWinLoseAnimations(localID);
    ours().TriggerAnimation(GorathState::Idle);
    theirs().TriggerAnimation(GorathState::Idle);
    // An overcharge that ends the match asks for this before the verdict has begun.
    theirs().TriggerAnimation(GorathState::ReactionNegative);
    StepSeconds(8);
    // Even a fresh request for Idle gives the idle clip that belongs to the verdict.
    EXPECT_EQ(Request(GorathState::Idle), "idle_win");
    EXPECT_EQ(Playing(theirs()), "idle_lose");
}

TEST_P(EveryHeroTest, ItsPowerAndPotionShowAndGoAgain) {
    localSettings.gorathID = remoteSettings.gorathID = GetParam();
    StartBattle();
    StepSeconds(4);
    // Counts the enabled renderers below the hero, so any effect that appears raises the number,
    // whatever it is.
    const auto showing = [](const GorathController& hero) {
        return std::ranges::count_if(hero.GetComponentsInChildren<Renderer>(), &Renderer::enabled);
    };
    // Measured on our hero, 4 s into the battle, and used for both sides, which works because both
    // have the same hero.
    const auto atRest = showing(ours());
    const SpellData& power = *InterfaceStaticData::GetSpellData(
        InterfaceStaticData::GetGorathData(GetParam())->specialPower.orbID);

    for (const int playerID : {localID, remoteID}) {
        GorathController& hero = playerID == localID ? ours() : theirs();
        // A power without a target is called off.
        AddUnit(playerID == localID ? remoteID : localID, "Grunt", 1, 3);
        Step(5);
        hero.TriggerAnimation(GorathState::SpellCast);
        Cast(playerID, power, 0);
        EXPECT_TRUE(StepUntil([&] { return showing(hero) > atRest; }, 2)) << playerID;
        // Long enough for the longest of the powers to finish. The count must then be back
        // exactly, with no effect left on.
        StepSeconds(11);
        EXPECT_EQ(showing(hero), atRest);

        hero.TriggerAnimation(GorathState::ManaPotion);
        // Reads the potion's flash well within its 2 s. By 2.8 s both the flash and the potion's
        // effects are over.
        StepSeconds(0.8);
        EXPECT_GT(showing(hero), atRest);
        EXPECT_GT(Body(hero).material()->GetColor("_FlashColor").b, 0.3f);
        StepSeconds(2);
        EXPECT_EQ(showing(hero), atRest);
    }
}

TEST_F(HeroTest, AReactionInTheSameFrameDoesNotCutAPowerShort) {
    StartBattle();
    StepSeconds(4);
    // No step runs between this and the reaction, so the animator gets both requests at once and
    // must still play the power.
    ours().TriggerAnimation(GorathState::SpellCast);
    EXPECT_EQ(Request(GorathState::ReactionPositive), "gorathpower");
}

TEST_F(HeroTest, TheSandstormBlowsForAsLongAsItSlowsTheLanes) {
    localSettings.gorathID = 3;
    StartBattle();
    StepSeconds(4);
    // Looks at lane 1 although the spell is cast on lane 0, as the storm slows more than the lane
    // it is cast on.
    const auto isSlow = [] {
        return LaneManager::instance()->GetLane(1)->conditionController->GetStatCondition(
                   DestructibleStatType::MovementSpeed) != nullptr;
    };
    // An enabled system may have no particles left, so both are asked for.
    const auto isBlowing = [] {
        return std::ranges::any_of(
            ours().GetComponentsInChildren<ParticleSystem>(),
            [](ParticleSystem* sand) { return sand->enabled() && sand->particleCount() > 0; });
    };
    ours().TriggerAnimation(GorathState::SpellCast);
    Cast(localID, SpellNamed("Sandstorm"), 0);
    ASSERT_TRUE(StepUntil(isSlow, 2));
    // Ends as soon as either the slowing or the sand stops. If the sand went first, the lanes
    // would still be slow and the next check would fail, so the sand is known to have blown for
    // the whole time.
    ASSERT_TRUE(StepUntil([&] { return !isSlow() || !isBlowing(); }, 15));
    EXPECT_FALSE(isSlow());
    // The last grains may outlive the slowing, but by no more than 1.5 s.
    EXPECT_TRUE(StepUntil([&] { return !isBlowing(); }, 1.5));
}

TEST_F(HeroTest, TheSandstormSetsOutFromItsOwnIslandTowardTheOther) {
    localSettings.gorathID = remoteSettings.gorathID = 3;
    StartBattle();
    StepSeconds(4);
    for (GorathController* hero : {&ours(), &theirs()}) {
        hero->TriggerAnimation(GorathState::SpellCast);
        Step(2);
        const auto parts = hero->GetComponentsInChildren<ParticleSystem>();
        const auto wall =
            std::ranges::find(parts, "Dust", [](ParticleSystem* p) { return p->name(); });
        ASSERT_NE(wall, parts.end());
        const Matrix4 toWorld = (*wall)->transform()->localToWorld();
        // The wall is made to blow from the right-hand island, along -x.
        const float side = hero == &ours() ? -1 : 1;
        // One pair of checks serves both sides. For ours, side is -1, so the wall must stand at x
        // below -5 and blow towards +x; for theirs it stands above 5 and blows towards -x.
        EXPECT_GT(side * (*wall)->transform()->position().x, 5);
        EXPECT_LT(side * toWorld.MultiplyVector(Vector3::left).x, 0);
    }
}

TEST_F(HeroTest, ASkinThatDoesNotExistIsTheFirst) {
    // One ID below the range and one above it: equal meshes show that both lead to the same skin.
    localSettings.gorathSkinID = -1;
    remoteSettings.gorathSkinID = remoteSettings.islandSkinID = 99;
    StartBattle();
    EXPECT_TRUE(Body(theirs()).enabled());
    EXPECT_EQ(Body(theirs()).mesh, Body(ours()).mesh);
}

TEST_F(HeroTest, ASkinChangeFlashesAndReportsBack) {
    const auto hero = Instantiate(Resources::LoadTemplate("packs/entpack/ent_prefab"));
    const auto skins = hero->GetComponent<GorathSkinController>();
    const auto body = hero->GetComponentInChildren<SkinnedMeshRenderer>();
    // The template starts with its body hidden; it takes ActivateSkin to show it.
    EXPECT_FALSE(body->enabled());

    int reports = 0;
    const auto report = [&] { ++reports; };
    // The skin is in place at once, under a white flash, but the report waits until the flash is
    // over: 0 now, 1 after 0.6 s.
    skins->ActivateSkin(2, report, SkinChangeVFXIntensity::FlashColorAndParticles);
    EXPECT_TRUE(body->enabled());
    EXPECT_EQ(body->material()->GetColor("_FlashColor"), Color::white);
    EXPECT_EQ(reports, 0);
    StepSeconds(0.6);
    EXPECT_EQ(body->material()->GetColor("_FlashColor"), Color::black);
    EXPECT_EQ(reports, 1);

    // Without the flash there is nothing to wait for, and the report comes within the call, even
    // for the skin already worn.
    skins->ActivateSkin(2, report);
    EXPECT_EQ(reports, 2);
    // No report follows for this index, so a caller must not count on one for whatever number it
    // passes.
    skins->ActivateSkin(4, report);
    Step(2);
    EXPECT_EQ(reports, 2);
}

TEST_F(HeroTest, OneFlashAtATimeAndTheNextIsTakenOnceItEnds) {
    const auto hero = Instantiate(Resources::LoadTemplate("packs/entpack/ent_prefab"));
    const auto skins = hero->GetComponent<GorathSkinController>();
    const auto body = hero->GetComponentInChildren<SkinnedMeshRenderer>();
    skins->ActivateSkin(0);
    Step(2);
    // Fetches the material anew at each reading, because changing skins can give the body another
    // one.
    const auto flash = [&] { return body->material()->GetColor("_FlashColor"); };
    // The constant curve keeps the colour at full strength to the end, so it can be compared
    // exactly.
    const auto red = [&] { skins->DoCustomFlash(0.5f, Color::red, Curve::Constant(1), false); };
    const auto longRed = [&] { skins->DoCustomFlash(5, Color::red, Curve::Constant(1), false); };

    // The potion's blue flash lasts 2 s; a power's red one asked for meanwhile is dropped.
    skins->DoManaTintColor();
    StepSeconds(0.8);
    // Lasts 5 s so that it would show if it were merely put off: the potion's flash is over at 2.2
    // s, and a waiting red one would then be on.
    longRed();
    StepSeconds(0.2);
    EXPECT_LT(flash().r, 0.5f);
    EXPECT_GT(flash().b, 0.3f);
    StepSeconds(1.2);
    EXPECT_EQ(flash(), Color::black);

    // And the other way round, after which the potion's flash is taken again.
    red();
    // Asked for during the red flash and dropped. Had it been kept, blue would still show at 0.7
    // s, when the colour is back to black.
    skins->DoManaTintColor();
    StepSeconds(0.3);
    EXPECT_EQ(flash(), Color::red);
    StepSeconds(0.4);
    EXPECT_EQ(flash(), Color::black);
    // The same request is taken now that no flash is running, so a dropped one does not block
    // those after it.
    skins->DoManaTintColor();
    StepSeconds(0.8);
    EXPECT_GT(flash().b, 0.3f);
}

TEST_F(HeroTest, AFlashStaysOnTheSkinThatItBeganOn) {
    const auto hero = Instantiate(Resources::LoadTemplate("preview/two_skins"));
    const auto skins = hero->GetComponent<GorathSkinController>();
    const auto flash = [&](const char* part) {
        return hero->transform()->Find(part)->GetComponent<MeshRenderer>()->material()->GetColor(
            "_FlashColor");
    };
    skins->ActivateSkin(0);
    Step(2);
    skins->DoManaTintColor();
    StepSeconds(0.5);
    EXPECT_EQ(flash("Cape"), Color::red);

    // The shared body flashes on in its new material; the new skin's own part does not.
    skins->ActivateSkin(1);
    // One second into a flash that began under skin 0. The body is part of both skins and carries
    // it on, while the hat came with skin 1 and must stay dark.
    StepSeconds(0.5);
    EXPECT_EQ(flash("Body"), Color::red);
    EXPECT_EQ(flash("Hat"), Color::black);
}

TEST_F(HeroTest, AHeroWhoseModelIsMissingStandsEmpty) {
    StartBattle();
    GorathData& record = *InterfaceStaticData::GetGorathData(remoteSettings.gorathID);
    // A copy, since the record's own string is overwritten on the next line. The record is shared,
    // so the name has to go back in.
    const std::string name = record.referenceName;
    record.referenceName = "Nobody";
    ExpectError("nobodypack has no Nobody_prefab");
    // A separate stand, so the heroes of the running battle keep their models.
    const auto stand = GameObject::Create("Stand");
    const auto hero = stand->AddComponent<GorathController>();
    hero->Init(remoteSettings);
    Step(3);
    record.referenceName = name;
    EXPECT_TRUE(stand->transform()->children().empty());
    // No model means no animation controller either, so code that uses a hero has to allow for a
    // null one. The state stays at Idle.
    EXPECT_FALSE(hero->animationController);
    EXPECT_EQ(hero->state, GorathState::Idle);
}

TEST_F(HeroTest, TheHeroesAreNotAwaitedWhereTheSceneLacksOneOrItsPlayersHeroIsUnknown) {
    StartBattle();
    SceneryController& scenery = *SceneryController::instance();
    GorathManager& heroes = *GorathManager::instance();
    const Ref<GorathController> ownHero = scenery.localGorath;
    const Ref<GorathController> theirHero = scenery.remoteGorath;
    const auto stand = GameObject::Create("Stand");
    // A bare hero whose player has an unknown ID on one side and no hero at all on the other: the
    // two cases in which no model will arrive.
    scenery.localGorath = stand->AddComponent<GorathController>();
    scenery.remoteGorath = nullptr;
    const int ownID = local().settings.gorathID;
    local().settings.gorathID = 99;
    ExpectError("Cannot find gorath with ID: 99");
    ExpectError("The battle scene has no hero for player 2");

    // Cleared so that the wait below sees this second Init finish and not the one from the start
    // of the battle.
    heroes.isInited = false;
    heroes.Init();
    // Restored straight after Init, which reads the ID; the missing hero must stay missing all the
    // same.
    local().settings.gorathID = ownID;
    // The manager must count itself ready without the two models; if it waited for them, this
    // would run into the 2 s limit.
    EXPECT_TRUE(StepUntil([&] { return heroes.isInited; }, 2));
    EXPECT_TRUE(stand->transform()->children().empty());
    EXPECT_NO_THROW(heroes.OnStartGame());
    // The remote player wins, so the local hero takes on Lose even without a model, and the absent
    // remote hero is passed over.
    EXPECT_NO_THROW(heroes.ShowWinLoseAnimations(remoteID));
    EXPECT_EQ(heroes.localGorath->state, GorathState::Lose);
    scenery.localGorath = ownHero;
    scenery.remoteGorath = theirHero;
}

}  // namespace
}  // namespace gorath
