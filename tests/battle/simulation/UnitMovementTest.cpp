/*
 * Checks how units travel: waiting to spawn, walking, being blocked, arriving at the village, and
 * changing lane or owner, along with the geometry of the lanes themselves. A position is laneT,
 * counted from the owner's own end, so the same spot has mirrored values for the two players.
 * Tests place units near the point of interest and step until it is passed, or send a change
 * through network() and compare the values before and after.
 */
#include "support/game/SimulationTest.h"

#include "battle/match/session/InGameEvents.h"
#include "battle/simulation/conditions/DestructibleFreezeCondition.h"
#include "battle/simulation/conditions/DestructibleImmobilizeCondition.h"

namespace gorath {
namespace {

using UnitMovement = SimulationTest;

TEST_F(UnitMovement, WaitsForItsSpawnTimeAndThenWalksByTheTuning) {
    tuning().unitSpawnTime = 1;
    UnitController& unit = Place(Kind({.speed = 1.5f}), us);
    // Just short of the spawn time of 1, so the unit must still be at 0. The next 2.1 seconds
    // bring the total to 3, of which 2 are spent walking at 1.5 times the pace.
    StepSeconds(0.9);
    EXPECT_EQ(unit.laneT, 0);
    EXPECT_TRUE(unit.isSheltered());

    StepSeconds(2.1);
    EXPECT_NEAR(unit.laneT, 2 * 1.5 * pace, 0.15);
    EXPECT_FALSE(unit.isSheltered());
    EXPECT_NEAR(unit.GetTransform().position().x, unit.GetLanePosition().x, 0.2);
}

TEST_F(UnitMovement, WhatStopsAWalker) {
    const std::string fortifier =
        R"({"trigger": "OnTap", "abilityEffects": [{"$type": "AbilitySetFortify"}]})";
    const std::string buffer =
        R"({"trigger": "OnTap", "abilityEffects": [{"$type": "AbilityStatChange"}]})";
    using enum UnitIntangiblenessType;
    // The defaults describe the common case, a moving and unfortified obstacle that blocks the
    // way. A row below names only what differs from it.
    struct Case {
        const char* name;
        int walker;
        int obstacle;
        UnitState obstacleState = UnitState::Move;
        bool isFortified = false;
        bool canMove = false;
    };
    const int plain = Kind({});
    const int ghost = Kind({.intangibleness = CanBePassed});
    const int digger = Kind({.abilities = {fortifier}});
    const Case cases[] = {
        {.name = "a friend ahead", .walker = plain, .obstacle = plain},
        {.name = "an idle friend",
         .walker = plain,
         .obstacle = plain,
         .obstacleState = UnitState::Idle,
         .canMove = true},
        {.name = "one that can be passed", .walker = plain, .obstacle = ghost, .canMove = true},
        {.name = "the same, for the unarmed",
         .walker = Kind({.attack = UnitAttackType::None}),
         .obstacle = ghost},
        {.name = "anything, for a ghost",
         .walker = Kind({.intangibleness = CanPassAll}),
         .obstacle = plain,
         .canMove = true},
        {.name = "a fortified friend",
         .walker = plain,
         .obstacle = digger,
         .isFortified = true,
         .canMove = true},
        {.name = "the same, for its own kind",
         .walker = digger,
         .obstacle = digger,
         .isFortified = true},
        {.name = "one that changes stats",
         .walker = plain,
         .obstacle = Kind({.abilities = {buffer}}),
         .canMove = true},
    };
    for (const Case& c : cases) {
        UnitController& walker = Place(c.walker, us, 5);
        UnitController& obstacle = Place(c.obstacle, us, 5.5f);
        // The steps let the two touch. State and fortification are set afterwards and CanMove is
        // asked at once, so no further step can change them first.
        Step(3);
        obstacle.state = c.obstacleState;
        obstacle.behaviourController->isFortified = c.isFortified;
        EXPECT_EQ(walker.CanMove(), c.canMove) << c.name;
        // Clears the lane so that the next pair does not meet units left from this one.
        units().RemoveAllUnits();
    }
}

TEST_F(UnitMovement, ArrivesOnceAndHurtsTheVillageAfterItsRemoval) {
    int arrivals = 0;
    InGameEvents::OnUnitReachVillage().Connect([&](bool, int, int) { ++arrivals; });
    UnitController& raider = Place(Kind({.speed = 1, .villageDamage = 3}), us, laneLength - 0.2f);
    StepSeconds(0.5);
    EXPECT_EQ(raider.state, UnitState::EnteringVillage);
    // Arrival and damage are separate moments: the unit has reached the end, but the village is
    // not hurt yet.
    EXPECT_EQ(Village(them), villageHealth);

    // Its object goes to a stronger unit before the damage is due.
    Reuse(raider, Kind({.villageDamage = 9}));
    StepSeconds(2);
    EXPECT_EQ(arrivals, 1);
    // The damage is fixed at 3 on arrival. Read from the object when it falls due, it would be the
    // 9 of the unit that has taken the object over.
    EXPECT_EQ(Village(them), villageHealth - 3);
}

TEST_F(UnitMovement, ALateLaneChangeDoesNotMakeItArriveAgain) {
    UnitController& raider = Place(Kind({.speed = 1, .villageDamage = 3}), us, laneLength - 0.2f);
    ASSERT_TRUE(StepUntil([&] { return raider.state == UnitState::EnteringVillage; }));
    // The call comes after the arrival but before the damage. Were it to set the unit walking
    // again at the same position, it would arrive twice and cost the village 6 in place of 3.
    network().SetLane(raider.networkID(), 0, raider.laneT);
    StepSeconds(3);
    EXPECT_EQ(Village(them), villageHealth - 3);
}

TEST_F(UnitMovement, AChangeOfOwnerTurnsItRoundAndMakesFriendsEnemies) {
    const int kind = Kind({});
    UnitController& behind = Place(kind, us, 5.5f);
    UnitController& turncoat = Place(kind, us, 6);
    Step(3);
    const Vector3 spot = turncoat.GetLanePosition();

    network().SetPlayer(turncoat.networkID(), them);
    // The position is mirrored, from 6 to 18 on a lane of 24, so that the unit stays where it
    // stands in the world while facing the other way.
    EXPECT_FLOAT_EQ(turncoat.laneT, laneLength - 6);
    EXPECT_NEAR(turncoat.GetLanePosition().x, spot.x, 1e-4);
    Step(2);
    // The two were already touching as friends. The change of owner has to turn that existing
    // contact into a fight, since no new one will occur.
    EXPECT_EQ(behind.state, UnitState::Attack);
    EXPECT_EQ(turncoat.state, UnitState::Attack);
}

TEST_F(UnitMovement, ALaneChangeLandsOutsideTheShelterAndShakesOffWhatIsTimed) {
    UnitController& unit = Place(Kind({}), us, 6);
    Freeze(unit, 30);
    unit.behaviourController->SetIsFortified(true);
    unit.behaviourController->SetIsUnderGround(true);

    // The unit is already in lane 1, so this call must do nothing at all, not even lift the
    // freeze.
    network().SetLane(unit.networkID(), 1, 0);
    EXPECT_TRUE(unit.isFrozen()) << "its own lane is no change";

    network().SetLane(unit.networkID(), 2, 0);
    EXPECT_EQ(unit.laneID(), 2);
    // The requested 0 lies inside the shelter and is raised to just past its edge: 24 * 0.1 + 0.01
    // = 2.41.
    EXPECT_FLOAT_EQ(unit.laneT, laneLength * 0.1f + 0.01f);
    EXPECT_EQ(unit.state, UnitState::None);
    EXPECT_FALSE(unit.isFrozen());
    EXPECT_FALSE(unit.behaviourController->isFortified);
    // The burrow survives, unlike the freeze and the fortification, so a lane change does not
    // reset everything.
    EXPECT_TRUE(unit.behaviourController->isUnderground);
    // No step has run since the call, so the call itself must have moved the object.
    EXPECT_EQ(unit.GetTransform().position(), unit.GetLanePosition());
}

TEST_F(UnitMovement, LanesAreEquallyLongAndMirroredForTheOtherPlayer) {
    for (const LaneController* lane : LaneManager::instance()->laneControllers) {
        const float trueLength = Vector3::Distance(lane->nodes.front(), lane->nodes.back());
        EXPECT_EQ(lane->maxDistance(), laneLength);
        EXPECT_NEAR(lane->GetLogicalScaleFactor(), trueLength / 20, 1e-4);
        // A position before the start is held at the first node. For the other player 0 is the
        // last node, which is the same lane read backwards.
        EXPECT_EQ(lane->GetLanePosition(-3, true), lane->nodes.front());
        EXPECT_EQ(lane->GetLanePosition(0, false), lane->nodes.back());
        EXPECT_NEAR(lane->GetLanePosition(6, true).x, lane->nodes.front().x + trueLength / 4, 1e-4);
    }
    EXPECT_EQ(LaneManager::instance()->GetLane(3), nullptr);
}

TEST_F(UnitMovement, LaneDominanceFollowsTheDifferenceInHealth) {
    Place(Kind({.health = 10}), them, 5);
    UnitController& ours = Place(Kind({}), us, 5);
    using enum LaneDominance;
    // Their unit has 10 and the question is asked for them. A gap of 3 either way gives Dominated
    // at 13 and Outnumbered at 7, a gap of 2 gives Neutral, and 9, a lead of only 1, gives Empty.
    for (const auto [health, expected] :
         {std::pair{13, Dominated}, {12, Neutral}, {9, Empty}, {8, Neutral}, {7, Outnumbered}}) {
        ours.health = health;
        EXPECT_EQ(LaneManager::instance()->EvaluateLaneDominance(1, Player(them)), expected)
            << health;
    }
}

}  // namespace
}  // namespace gorath
