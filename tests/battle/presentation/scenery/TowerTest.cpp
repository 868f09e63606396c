/*
 * Runs a started battle forward in time and checks what the cannon of lane 1 shows: barrel
 * direction, lane glow, shot trail, village impact and overcharge. The fixture starts the battle,
 * and its static helpers then reach the cannon and the glow through the managers' singletons. The
 * tests change an owner or start an effect, let a set time pass and read transforms, materials and
 * pool flags. Times are chosen just before and just after a visible change, so a different
 * animation length means different step times here.
 */
#include "battle/match/players/PlayerController.h"
#include "battle/presentation/scenery/islands/IslandManager.h"
#include "battle/presentation/scenery/islands/VillageImpactFX.h"
#include "battle/presentation/scenery/towers/CannonAnimationController.h"
#include "battle/presentation/scenery/towers/CannonTrailController.h"
#include "battle/presentation/scenery/towers/OverchargeFXController.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/game/BattleTest.h"

namespace gorath {
namespace {

class TowerTest : public BattleTest {
protected:
    void SetUp() override {
        StartBattle();
        StepSeconds(4);
    }

    static CannonController& tower() { return *CannonManager::instance()->GetCannon(1); }
    /// -1 to 1: how far the barrel points to the right.
    static float Aim() { return tower().transform()->FindDescendant("GunPivot")->up().x; }
    // The material is fetched again on each call, so a reading never comes from a material that
    // the renderer has since replaced.
    static std::shared_ptr<Material> Glow() {
        return IslandManager::instance()
            ->laneGlows.at(1)
            ->GetComponent<Renderer>()
            ->sharedMaterial();
    }
    // Scales the texture offset so that 0.55 reads as a full glow and 0 as an empty one; an offset
    // of 0.275 gives 0.5.
    static float Fill() { return Glow()->mainTextureOffset().x / 0.55f; }
    // Only compares the two channels, so shades may change freely as long as ours stays greener
    // than it is red. Equal channels count as not ours.
    static bool IsOurs() { return Glow()->color().g > Glow()->color().r; }

    static OverchargeFXController& StartOvercharge(PlayerController& player) {
        // The player has to be set before the call below, which takes no argument that says whose
        // overcharge it is.
        CannonManager::instance()->overChargingPlayer = &player;
        const auto effect = FindComponent<OverchargeFXController>();
        effect->StartOvercharge();
        // The towers have no owners, so the rules would cancel it.
        CannonManager::instance()->overChargingPlayer = nullptr;
        return *effect;
    }
};

TEST_F(TowerTest, ACaptureTurnsItThroughNeutralAndAnInterruptionTurnsItBack) {
    tower().SetOwner(remote(), false);
    StepSeconds(1);
    // The barrel's up vector has x = -sin 60° = -0.866 when it leans 60 degrees to the left, the
    // remote side's resting aim.
    EXPECT_NEAR(Aim(), -0.866, 0.01);
    EXPECT_FALSE(IsOurs());

    // The capture is shown over 2 s: the first second empties the remote glow, the second fills
    // ours. At 0.5 s it is therefore half full in the old colour, and at 1.5 s the barrel is
    // halfway to our side, where sin 30° = 0.5.
    tower().animationController->ShowCapturing(2, AddUnit(localID, "Grunt", 0, 0));
    StepSeconds(0.5);
    EXPECT_FALSE(IsOurs());
    EXPECT_NEAR(Fill(), 0.5, 0.05);
    StepSeconds(1);
    EXPECT_TRUE(IsOurs());
    EXPECT_NEAR(Aim(), 0.5, 0.05);

    // Ownership never changed during the capture, so the view has to go back to the remote side's
    // aim and a full glow.
    tower().ClearCapturingUnit(&remote());
    StepSeconds(1);
    EXPECT_NEAR(Aim(), -0.866, 0.01);
    EXPECT_FALSE(IsOurs());
    EXPECT_FLOAT_EQ(Fill(), 1);
}

TEST_F(TowerTest, TheDevelopersTurnFollowsItsCurveAndEndsOnItsAngle) {
    const Curve eased = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(CannonAnimationController::FloatRot(10, 30, 0.25f, eased),
                    10 + 20 * eased.Evaluate(0.25f));

    Transform& pivot = *tower().transform()->FindDescendant("GunPivot");
    CannonAnimationController& view = *tower().animationController.As<CannonAnimationController>();
    view.StartTask(view.RotateZValue(&pivot, eased, 1, 40));
    StepSeconds(0.25);
    // At an even speed the turn to 40 degrees would reach 10 after a quarter of its second.
    // Staying below 9 shows that the slow start of the curve is used.
    EXPECT_LT(pivot.eulerAngles().z, 10 * 0.9f);
    StepSeconds(1);
    EXPECT_NEAR(pivot.eulerAngles().z, 40, 0.01);
}

TEST_F(TowerTest, ItReturnsToNeutralUnlessItIsTakenFirst) {
    tower().SetOwner(local(), false);
    StepSeconds(1);
    tower().NeutralizeCannon();
    // The return is still under way when the remote side takes the tower. The long wait that
    // follows would reveal a leftover turn pulling the barrel back to the middle.
    StepSeconds(0.4);
    tower().SetOwner(remote(), false);
    StepSeconds(1.5);
    EXPECT_NEAR(Aim(), -0.866, 0.01);

    tower().NeutralizeCannon();
    StepSeconds(1.2);
    EXPECT_NEAR(Aim(), 0, 0.01);
    EXPECT_EQ(Fill(), 0);
    // It empties in the last owner's colour.
    EXPECT_FALSE(IsOurs());
}

TEST_F(TowerTest, AShotBurstsAtTheEnemysVillageAndItsEffectComesBack) {
    // Leaves out effects without a pool and those resting in one, so only impacts in use are
    // counted.
    const auto lentOut = [] {
        std::vector<Ref<VillageImpactFX>> impacts = FindComponents<VillageImpactFX>();
        std::erase_if(impacts, [](const VillageImpactFX* impact) {
            return !impact->gameObjectPool || impact->isInPool;
        });
        return impacts;
    };
    tower().SetOwner(remote(), false);
    ASSERT_TRUE(StepUntil([&] { return !lentOut().empty(); }));
    const Ref<VillageImpactFX> impact = lentOut().front();
    EXPECT_LT(impact->transform()->position().x, -10);
    // The particles come later than the effect itself: none at first, some after 0.3 s, and after
    // 3.4 s the whole effect is back in its pool.
    EXPECT_FALSE(impact->GetComponentInChildren<ParticleSystem>());
    StepSeconds(0.3);
    EXPECT_TRUE(impact->GetComponentInChildren<ParticleSystem>());
    StepSeconds(3.1);
    EXPECT_TRUE(impact->isInPool);
}

TEST_F(TowerTest, AShotsTrailShowsForItsWholeRunAndThenHides) {
    const Ref<CannonTrailController> trails = FindComponent<CannonTrailController>();
    const Ref<Renderer> trail =
        trails->transform()->FindDescendant("Lane1")->GetComponentInChildren<Renderer>();
    trails->Test(1);
    StepSeconds(0.1);
    EXPECT_TRUE(trail->enabled());
    // The template's run lasts 1 s; it has faded out well before, but is not hidden until then.
    StepSeconds(0.8);
    EXPECT_TRUE(trail->enabled());
    EXPECT_EQ(trail->transform()->localScale().x, 1);
    StepSeconds(0.2);
    EXPECT_FALSE(trail->enabled());
}

TEST_F(TowerTest, AnOverchargeThatIsCutShortNeverStrikes) {
    // Both ways of ending run through the same checks, each on an overcharge of its own.
    for (const auto end :
         {&OverchargeFXController::CancelOvercharge, &OverchargeFXController::GameEnded}) {
        OverchargeFXController& effect = StartOvercharge(local());
        const auto link = effect.transform()->FindDescendant("Link")->GetComponent<Renderer>();
        const auto strike = effect.transform()->FindDescendant("Strike")->gameObject();
        // By now the link has its full length of 3, so the end comes late in the charge, when a
        // strike already on its way would still show.
        StepSeconds(4.8);
        EXPECT_EQ(link->transform()->localScale().y, 3);
        (effect.*end)();
        // The condition is watched throughout the 0.75 s, so a strike that flashes up briefly also
        // fails the test.
        EXPECT_FALSE(StepUntil([&] { return strike->activeInHierarchy(); }, 0.75));
        EXPECT_FALSE(link->isActiveAndEnabled());
    }
}

TEST_F(TowerTest, AnOverchargeRightAfterACancelledOneShowsInFull) {
    OverchargeFXController& effect = StartOvercharge(local());
    const auto link = effect.transform()->FindDescendant("Link")->GetComponent<Renderer>();
    StepSeconds(1);
    // Kept to tell the two sides apart later, as the remote player's link must carry another
    // texture.
    const auto localTexture = link->sharedMaterial()->mainTexture();
    effect.CancelOvercharge();
    StepSeconds(0.3);

    StartOvercharge(remote());
    // Long enough for anything left over from the cancelled overcharge to hide or dim the new
    // link.
    StepSeconds(2);
    EXPECT_TRUE(link->isActiveAndEnabled());
    EXPECT_GT(link->sharedMaterial()->GetFloat("_Alpha"), 0.5f);
    EXPECT_NE(link->sharedMaterial()->mainTexture(), localTexture);
    EXPECT_LT(link->transform()->position().x, 0);
    StepSeconds(5);
    EXPECT_FALSE(link->isActiveAndEnabled());
}

}  // namespace
}  // namespace gorath
