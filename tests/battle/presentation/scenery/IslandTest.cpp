/*
 * Starts a battle in each test and checks how the two players' islands look: the flight in, the
 * colours, the stages of damage, the rocking and the blasts at the lanes. A test changes the
 * simulation through health, stats or a direct call, steps the clock, and then reads child objects
 * of the island by name. Those names are therefore part of what is tested. Waits are chosen to
 * fall inside or after a short effect, so changing one can change what a check sees.
 */
#include "battle/match/players/PlayerController.h"
#include "battle/presentation/scenery/islands/IslandAnimationController.h"
#include "battle/presentation/scenery/islands/IslandController.h"
#include "battle/presentation/scenery/islands/IslandManager.h"
#include "battle/presentation/scenery/islands/SceneryController.h"
#include "battle/presentation/scenery/towers/CannonModelController.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/stats/DestructibleStats.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "foundation/config/Globals.h"
#include "support/game/BattleTest.h"

namespace gorath {
namespace {

class IslandTest : public BattleTest {
protected:
    static IslandController& ours() { return *SceneryController::instance()->localIsland; }
    static IslandController& theirs() { return *SceneryController::instance()->remoteIsland; }

    // The result of the search is dereferenced at once, so the name has to exist somewhere below
    // the island.
    static Transform& Part(const IslandController& island, const char* name) {
        return *island.transform()->FindDescendant(name);
    }
    static bool Shows(const IslandController& island, const std::string& name) {
        const Ref<Renderer> renderer = Part(island, name.c_str()).GetComponent<Renderer>();
        return renderer->isActiveAndEnabled();
    }
    static Color Paint(const IslandController& island, const char* property) {
        return Part(island, "Land").GetComponent<Renderer>()->sharedMaterial()->GetColor(property);
    }
    static bool Smokes(const IslandController& island) {
        return Part(island, "Plume0").GetComponent<ParticleSystem>()->isPlaying();
    }

    // The default wait lets short effects such as the flash run out before the caller looks. Tests
    // that want to see the effect itself pass a shorter wait, such as 0.04 or 0.1.
    void SetHealth(const PlayerController& player, int health, double wait = 1.5) {
        SetStat(player, PlayerStatType::Health, health);
        StepSeconds(wait);
    }
};

TEST_F(IslandTest, FliesInAndBringsTheTowersWithIt) {
    StartBattle();
    const Ref<GameObject> tower = CannonManager::instance()
                                      ->GetCannon(1)
                                      ->modelController.As<CannonModelController>()
                                      ->gameObject();
    EXPECT_EQ(ours().transform()->localPosition().x, -35);
    EXPECT_EQ(theirs().transform()->localPosition().x, 35);
    StepSeconds(3.2);
    // The tower is still off at 3.2 s and on at 3.7 s, so the switch has to fall between these two
    // looks.
    EXPECT_FALSE(tower->activeSelf());

    StepSeconds(0.5);
    EXPECT_EQ(ours().transform()->localPosition().x, 0);
    EXPECT_TRUE(tower->activeSelf());
    EXPECT_LT(Part(ours(), "Glow0").position().x, 0);
    EXPECT_GT(Part(theirs(), "Glow0").position().x, 0);
    EXPECT_EQ(Paint(ours(), "_SideColor"), Globals::playerColorLocal);
    EXPECT_EQ(Paint(theirs(), "_SideColor"), Globals::playerColorRemote);
}

TEST_F(IslandTest, DamageShowsInStagesOnTheOwnersIslandOnly) {
    // With 20 as the full value, 16 (80%) shows no smoke, 15 (75%) smokes without fire, 1 burns
    // without scorch marks, and 0 adds the scorch marks.
    localSettings.startingHealth = 20;
    StartBattle();
    SetHealth(local(), 16);
    EXPECT_FALSE(Smokes(ours()));

    // Only 0.04 s pass here, so the flash is still lit. The next change waits the full 1.5 s and
    // finds it faded to 0.
    SetHealth(local(), 15, 0.04);
    EXPECT_GT(Paint(ours(), "_FlashColor").r, 0);
    EXPECT_EQ(Paint(theirs(), "_FlashColor").r, 0);
    EXPECT_TRUE(Smokes(ours()));
    EXPECT_FALSE(Shows(ours(), "Fire0"));

    SetHealth(local(), 1);
    EXPECT_EQ(Paint(ours(), "_FlashColor").r, 0);
    EXPECT_TRUE(Shows(ours(), "Fire0"));
    EXPECT_FALSE(Shows(ours(), "Scorch0"));

    SetHealth(local(), 0);
    EXPECT_TRUE(Shows(ours(), "Scorch0"));
    EXPECT_FALSE(Smokes(theirs()));
}

TEST_F(IslandTest, TheTwoIslandsNeverCrackAlike) {
    StartBattle();
    // Both sides get the same health, so a difference in the cracks can't come from a difference
    // in damage.
    SetHealth(local(), 20);
    SetHealth(remote(), 20);
    int onOurs = 0;
    for (const char* crack : {"Crack0", "Crack1", "Crack2", "Crack3"}) {
        // Being unequal for each name means that every crack shows on exactly one island. Together
        // with the count of 2 below, the four are split evenly.
        EXPECT_NE(Shows(ours(), crack), Shows(theirs(), crack)) << crack;
        onOurs += Shows(ours(), crack);
    }
    EXPECT_EQ(onOurs, 2);
}

TEST_F(IslandTest, OnlyAHeavyLossRocksIt) {
    StartBattle();
    const Ref<Animator> animator = ours().animationController->GetComponent<Animator>();
    SetHealth(local(), 44, 0.1);
    EXPECT_EQ(animator->currentState().name, "Rest");
    // A drop from 44 to 37 takes 7 at once, and 0.1 s later the animator must have left its rest
    // state.
    SetHealth(local(), 37, 0.1);
    EXPECT_EQ(animator->currentState().name, "all");
}

TEST_F(IslandTest, TheLoserBlowsUpAtEveryLane) {
    StartBattle();
    const auto blasts = [](const IslandController& island) {
        int count = 0;
        for (const char* group : {"Impact0", "Impact1", "Impact2"}) {
            count += Part(island, group).Find("Special")->gameObject()->activeSelf();
        }
        return count;
    };
    IslandManager::instance()->TriggerGameOverExplosions(remote());
    StepSeconds(0.6);
    EXPECT_EQ(blasts(theirs()), 3);
    EXPECT_EQ(blasts(ours()), 0);
    StepSeconds(2.5);
    EXPECT_EQ(blasts(theirs()), 0);
}

TEST_F(IslandTest, OnlyCertainVillageDamagesBlastTheLane) {
    StartBattle();
    UnitController& raider = AddUnit(localID, "Grunt", 0, 5);
    Step();
    auto& stats = raider.stats().entities;
    const auto stat = [&](DestructibleStatType statType) {
        return std::ranges::find(stats, statType, &DestructibleStatsEntity::statType);
    };
    // Kept where it is, so that only the calls below reach the village.
    const auto speed = stat(DestructibleStatType::MovementSpeed);
    // These iterators point into the raider's own list, so writing through them changes the unit
    // itself.
    const auto damage = stat(DestructibleStatType::VillageDamage);
    ASSERT_NE(speed, stats.end());
    ASSERT_NE(damage, stats.end());
    speed->value = 0;
    // Only the exact values 2, 4 and 6 pick the smaller blasts, while 10 and above pick the
    // special one. In between nothing shows: 1.9, 3, 5, 7 and 9.9 give no blast.
    const struct {
        float villageDamage;
        const char* blast;
    } cases[] = {{1.9f, nullptr}, {2, "Small"}, {3, nullptr},    {4, "Normal"},   {5, nullptr},
                 {6, "Large"},    {7, nullptr}, {9.9f, nullptr}, {10, "Special"}, {14, "Special"}};
    const Transform& group = Part(theirs(), "Impact0");
    for (const auto& [villageDamage, blast] : cases) {
        SCOPED_TRACE(villageDamage);
        damage->value = villageDamage;
        theirs().animationController->TriggerLaneImpactEffect(*raider.lane(), raider);
        Step();
        for (const char* size : {"Small", "Normal", "Large", "Special"}) {
            const bool isShown = group.Find(size)->gameObject()->activeSelf();
            // The null test comes first because a string_view must not be built from a null
            // pointer. For such a row all four sizes are expected to be off.
            EXPECT_EQ(isShown, blast && std::string_view(blast) == size) << size;
        }
        // Lets the blast of this row switch off again, or it would still be active when the next
        // row is checked.
        StepSeconds(2.5);
    }
}

TEST_F(IslandTest, ALaneGlowsForAMomentBeforeASpawn) {
    StartBattle();
    // The second argument picks the side: false lights the remote island, as the checks below
    // show.
    SceneryController::instance()->ShowSpawnAnticipationEffect(2, false);
    StepSeconds(0.2);
    EXPECT_TRUE(Shows(theirs(), "Glow2"));
    EXPECT_FALSE(Shows(ours(), "Glow2"));
    StepSeconds(1.5);
    EXPECT_FALSE(Shows(theirs(), "Glow2"));
}

}  // namespace
}  // namespace gorath
