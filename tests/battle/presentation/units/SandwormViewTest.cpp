/*
 * Checks how units look while a sandworm eats them, mainly through the height scale of the active
 * model: 0 is swallowed, the model's own starting scale is whole. One test covers an object reused
 * during the animation; the others let a worm catch its prey and then break off the meal in
 * different ways. The prey is gone 1.3 s after it is caught, and the waits are built around that
 * moment.
 */
#include <gtest/gtest.h>

#include "battle/presentation/units/animation/UnitAnimationController.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "engine/animation/ClipPlayer.h"
#include "support/game/SimulationTest.h"
#include "tests/battle/presentation/units/UnitModels.h"

namespace gorath {
namespace {

using UnitViewTest = SimulationTest;

TEST_F(UnitViewTest, BeingEatenDoesNotShrinkTheObjectsNextUnit) {
    const int kind = Dummy();
    UnitController& unit = Place(kind, us, 6);
    unit.animationController->DoGetEatenAnimation(0.5f);
    Reuse(unit, kind, 6);
    // Makes the new unit look as held as real prey, so that only the reuse itself can keep it from
    // shrinking.
    unit.behaviourController->battleDisabled = true;
    StepSeconds(1);
    EXPECT_EQ(SizeOf(unit), 1);
}

class SandwormViewTest : public BattleTest {
protected:
    SandwormViewTest() { StartBattle(); }

    /// Ours, about to meet a sturdy enemy.
    UnitController& worm() const { return *UnitManager::instance()->allActiveUnits.front(); }
    // The worm is added first because worm() takes the front of the active units. Distances count
    // from each owner's end: on a lane of 50 the prey stands at 42, which is 8 from our end and 4
    // ahead of the worm. Returns once the prey is caught.
    UnitController& Meet() {
        UnitController& eater = AddUnit(localID, "Sandworm", 1, 4);
        UnitController& prey = AddUnit(remoteID, "Colossus", 1, eater.lane()->maxDistance() - 8);
        EXPECT_TRUE(StepUntil([&] { return prey.behaviourController->battleDisabled; }));
        return prey;
    }
};

TEST_F(SandwormViewTest, OnlyItsPreyVanishesAndOnlyWhileItIsHeld) {
    UnitController& prey = Meet();
    UnitController& bystander = AddUnit(remoteID, "Grunt", 0, 4);
    // Plays the same animation without being held by a worm, so it must keep its size.
    bystander.animationController->DoGetEatenAnimation(0.5f);
    StepSeconds(1.3);
    EXPECT_EQ(SizeOf(prey), 0);
    EXPECT_EQ(SizeOf(bystander), 1);

    // A worm that changes sides lets go, and the prey must come back to full size.
    worm().SetPlayer(remote());
    StepSeconds(0.5);
    EXPECT_EQ(SizeOf(prey), OwnSizeOf(prey));
}

TEST_F(SandwormViewTest, PreyStaysVisibleWhenTheWormDiesBeforeItSurfaces) {
    UnitController& prey = Meet();
    UnitNetworkController::instance()->RemoveUnit(worm().networkID(), true);
    // Outlasts the 1.3 s after which the prey would have vanished.
    StepSeconds(1.5);
    EXPECT_EQ(SizeOf(prey), OwnSizeOf(prey));
}

TEST_F(SandwormViewTest, ALaneChangeMakesThePreyWholeAtOnce) {
    UnitController& prey = Meet();
    StepSeconds(1.3);
    // Without this the last check would also pass for prey that had never shrunk.
    ASSERT_EQ(SizeOf(prey), 0);
    UnitNetworkController::instance()->SetLane(worm().networkID(), 2, worm().laneT);
    Step();
    EXPECT_EQ(SizeOf(prey), OwnSizeOf(prey));
}

TEST_F(SandwormViewTest, APeerThatOnlyHearsTheRulesChangeSeesTheMealToo) {
    // Without its last ability the worm does not start the meal itself, so the view can only react
    // to the changes sent below.
    UnitKind("Sandworm").unitAbilities.pop_back();
    UnitController& eater = AddUnit(localID, "Sandworm", 1, 4);
    UnitController& prey = AddUnit(remoteID, "Colossus", 1, eater.lane()->maxDistance() - 8);
    ASSERT_TRUE(StepUntil([&] { return !eater.targets.empty(); }));

    UnitNetworkController& network = *UnitNetworkController::instance();
    network.SetAttackType(eater.networkID(), UnitAttackType::None);
    network.SetBattleDisabled(prey.networkID(), true);
    for (const UnitController* unit : {&eater, &prey})
        network.SetMovementDisabled(unit->networkID(), true);
    StepSeconds(1);
    EXPECT_TRUE(ClipsOf(eater).IsPlaying("attackin"));
    StepSeconds(0.3);
    EXPECT_EQ(SizeOf(prey), 0);
}

}  // namespace
}  // namespace gorath
