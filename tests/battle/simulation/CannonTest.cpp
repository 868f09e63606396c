/*
 * Checks who owns a lane's tower, how long a change of owner takes and what the tower does to the
 * villages. Ownership changes either by a unit that walks up and captures, or by a call through
 * the network controller, with or without the delay of a spell. A playerID of -1 stands for a
 * neutral tower. Timings are measured in simulation time from the moment a helper returns, so
 * adding steps between the helpers shifts the expected numbers.
 */
#include "support/game/SimulationTest.h"

#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/cannons/CannonNetworkController.h"
#include "battle/simulation/conditions/DestructibleCaptureSpeedCondition.h"
#include "engine/room/RoomClient.h"
#include "gamedata/spells/UnitSpellData.h"
#include "support/ExpectedErrors.h"

namespace gorath {
namespace {

class Cannons : public SimulationTest {
protected:
    static CannonController& Tower(int laneID = 1) {
        return *CannonManager::instance()->GetCannon(laneID);
    }

    static void Give(int laneID, int playerID, bool isSpell = false) {
        CannonNetworkController::instance()->SetOwner(laneID, playerID, isSpell);
    }

    // The unit starts just short of the tower and the method returns once it is capturing, so what
    // is timed next excludes the walk.
    UnitController& StartCapture(int playerID) {
        UnitController& unit = Place(Kind({.speed = 1}), playerID, 11.4f);
        EXPECT_TRUE(StepUntil([&] { return unit.state == UnitState::Capturing; }));
        return unit;
    }

    // The check inside fails if the owner never comes up, so a returned time is not mistaken for a
    // real change.
    double SecondsUntilOwner(int playerID) {
        const double start = Now();
        EXPECT_TRUE(StepUntil([&] { return Tower().playerID() == playerID; }));
        return Now() - start;
    }
};

TEST_F(Cannons, ACapturedTowerFiresAtItsCadenceWhileItsCaptorWalksOn) {
    UnitController& unit = StartCapture(us);
    EXPECT_NEAR(SecondsUntilOwner(us), 2, 0.05);
    StepSeconds(0.4);
    EXPECT_EQ(Village(them), villageHealth - 1);
    StepSeconds(3.7);
    EXPECT_EQ(Village(them), villageHealth - 1);
    StepSeconds(0.4);
    EXPECT_EQ(Village(them), villageHealth - 2);
    EXPECT_GT(unit.laneT, 19);
}

TEST_F(Cannons, AnEnemyTowerHoldsItsFireAndFallsInTwoPhases) {
    // One second is shorter than the 2 second phase, so the tower would hit our village during the
    // capture if it did not hold its fire.
    tuning().cannonFirstAttackDelay = 1;
    Give(1, them);
    StartCapture(us);
    EXPECT_NEAR(SecondsUntilOwner(-1), 2, 0.05);
    EXPECT_NEAR(SecondsUntilOwner(us), 2, 0.05);
    EXPECT_EQ(Village(us), villageHealth);
}

// A capture needs 2 seconds and is broken off at 1.5. At 2.4 it would have been complete, but the
// owner is unchanged. The thaw comes at 2.5 and a full new phase ends at 4.5, which is 2.1 seconds
// after the check.
TEST_F(Cannons, AnInterruptedCaptureLeavesTheTowerWithItsOwner) {
    Give(1, them);
    std::vector<std::pair<bool, int>> captures;
    InGameEvents::OnCaptureCannon().Connect(
        [&](bool isLocalPlayer, int unitID) { captures.emplace_back(isLocalPlayer, unitID); });
    UnitController& unit = StartCapture(us);
    StepSeconds(1.5);
    Freeze(unit, 1);
    StepSeconds(0.9);
    EXPECT_EQ(Tower().capturingUnit, nullptr);
    EXPECT_EQ(Tower().playerID(), them);
    EXPECT_EQ(captures, (std::vector{std::pair{false, unit.unitID()}}))
        << "given back, in the name of the unit that failed";
    EXPECT_NEAR(SecondsUntilOwner(-1), 2.1, 0.15) << "it starts again from nothing";
}

TEST_F(Cannons, AShotInTheAirWhenTheTowerChangesHandsHitsTheVillageItWasFiredAt) {
    int shots = 0;
    InGameEvents::OnCannonAttack().Connect([&](bool, int) { ++shots; });
    Give(1, us);
    // The event comes when the shot is fired, before it lands, which leaves room to change the
    // owner while it is in flight.
    ASSERT_TRUE(StepUntil([&] { return shots == 1; }));
    Give(1, them);
    StepSeconds(0.2);
    EXPECT_EQ(Village(them), villageHealth - 1);
    EXPECT_EQ(Village(us), villageHealth);
}

TEST_F(Cannons, ALaneSpellChangesTheCaptureTimeOfThoseItIsAimedAt) {
    UnitSpellData spell;
    spell.playerTarget = PlayerTargetType::Friendly;
    // The condition sits on the lane, not on a unit, and is friendly to our player. It turns our 2
    // seconds into 2 * 0.25 = 0.5 and leaves the enemy's at 2.
    Tower().laneController->conditionController->AddCondition(
        std::make_shared<DestructibleCaptureSpeedCondition>(
            spell, 0.25f, 60, StatBlendMode::Multiply, spell.playerTarget, &Player(us)));
    EXPECT_EQ(Tower().GetCaptureTime(Player(them)), 2);
    StartCapture(us);
    EXPECT_NEAR(SecondsUntilOwner(us), 0.5, 0.05);
}

TEST_F(Cannons, ASpellTakesAMomentAndALaterChangeOvertakesIt) {
    Give(1, us, true);
    EXPECT_NEAR(SecondsUntilOwner(us), 0.7, 0.05);
    Give(1, them, true);
    Give(1, us);
    // Longer than the 0.7 seconds a spell takes, so the enemy's pending change would have shown by
    // now if the later call had not overtaken it.
    StepSeconds(1);
    EXPECT_EQ(Tower().playerID(), us);
}

// The match ends before the spell's 0.7 seconds are up, so its change of owner must not go through
// afterwards.
TEST_F(Cannons, ASpellUnderWayAtGameOverLeavesTheTowerNeutral) {
    Give(1, us, true);
    GameSceneController::instance()->Surrender();
    StepSeconds(1);
    EXPECT_EQ(Tower().playerID(), -1);
}

TEST_F(Cannons, ACallForAnUnknownTowerIsReportedAndDropped) {
    // Expected errors are announced before the call that raises them.
    ExpectError("Cannot get cannon for lane id: 3");
    ExpectError("Dropped the call");
    Give(3, us);
    EXPECT_EQ(RoomClient::instance().droppedCalls(), 1);
}

// The wait for the overcharge is a little over 3 seconds. The first 2 are lost when a challenger
// starts to capture, so after its removal nothing happens for 3.1 seconds and the discharge
// follows by 3.4. It costs the towers their owner.
TEST_F(Cannons, HoldingEveryTowerUnchallengedFiresTheOvercharge) {
    for (const int laneID : {0, 1, 2}) Give(laneID, us);
    StepSeconds(2);
    EXPECT_EQ(CannonManager::instance()->overChargingPlayer, &Player(us));
    UnitController& challenger = StartCapture(them);
    Step();
    EXPECT_EQ(CannonManager::instance()->overChargingPlayer, nullptr);

    Remove(challenger);
    StepSeconds(3.1);
    EXPECT_EQ(Village(them), villageHealth) << "the wait starts anew, and no tower fires during it";
    StepSeconds(0.3);
    EXPECT_EQ(Village(them), villageHealth - tuning().overchargeDamage);
    for (const int laneID : {0, 1, 2}) EXPECT_EQ(Tower(laneID).playerID(), -1);
}

}  // namespace
}  // namespace gorath
