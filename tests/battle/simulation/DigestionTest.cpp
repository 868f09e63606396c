/*
 * Follows a unit that eats: it spawns underground, surfaces on contact with an enemy, holds it and
 * bites until the meal ends, then burrows again. The fixture builds the eater's and the prey's
 * kinds, and a helper brings a pair to the first bite. The tests then end the meal in different
 * ways, by death, lane change, conversion or reuse of either object, and check that both sides are
 * released and that nothing carries over.
 */
#include "gamedata/units/UnitData.h"
#include "support/game/SimulationTest.h"

namespace gorath {
namespace {

class Eating : public SimulationTest {
protected:
    // The base set-up has to run first. The animation type is then written to the kind's static
    // record, before any unit of that kind is placed.
    void SetUp() override {
        SimulationTest::SetUp();
        worm = Kind(
            {.speed = 1,
             .intangibleness = UnitIntangiblenessType::CanPassAll,
             .abilities = {
                 R"({"trigger": "OnSpawn", "abilityEffects": [{"$type": "AbilitySetIsUnderGround", "isUnderground": true}]})",
                 R"({"trigger": "OnEnterEnemyCollider", "abilityEffects": [{"$type": "AbilityEatTarget", "tickRate": 1, "amount": 5}]})"}});
        InterfaceStaticData::GetUnitData(worm)->animCtrlType = AnimControllerType::Sandworm;
        prey = Kind({.health = 20});
    }

    // Holds references, so a test goes on seeing the same object after it was pooled or reused as
    // another unit.
    struct Meal {
        UnitController& eater;
        UnitController& victim;
    };

    /// Returns at the first bite.
    Meal StartMeal(int laneID = 1) {
        UnitController& eater = Place(worm, us, 4, laneID);
        UnitController& victim = PlaceFacing(prey, eater, 2);
        EXPECT_TRUE(StepUntil([&] { return victim.health < 20; }));
        return {eater, victim};
    }

    // Compares with Melee outright, which fits the eater and the prey but not a dummy, whose
    // attack type is None.
    static bool IsFree(const UnitController& unit) {
        const UnitBehaviourController& behaviour = *unit.behaviourController;
        return behaviour.attackType == UnitAttackType::Melee &&
               behaviour.intangibleness == unit.data().intangibleness &&
               !behaviour.movementDisabled && !behaviour.battleDisabled;
    }

    static bool HasBurrowed(const UnitController& eater) {
        return IsFree(eater) && eater.behaviourController->isUnderground;
    }

    int worm = 0;
    int prey = 0;
};

TEST_F(Eating, TheEaterSurfacesBitesEverySecondAndBurrowsAgain) {
    const auto [eater, victim] = StartMeal();
    EXPECT_FALSE(eater.behaviourController->isUnderground);
    EXPECT_TRUE(victim.behaviourController->movementDisabled);
    EXPECT_EQ(victim.health, 15);
    // Just over one tick, so exactly one more bite of 5 falls in: 15 becomes 10.
    StepSeconds(1.1);
    EXPECT_EQ(victim.health, 10);

    ASSERT_TRUE(StepUntil([&] { return victim.isInPool; }));
    Step(2);
    EXPECT_TRUE(HasBurrowed(eater));
    EXPECT_EQ(eater.health, 10);
}

TEST_F(Eating, EachEaterOfAKindHasItsOwnMeal) {
    const Meal first = StartMeal(0);
    const Meal second = StartMeal(2);
    // Changing the lane ends the eater's meal at once; the checks that follow run without a step
    // between.
    network().SetLane(first.eater.networkID(), 1, 4);
    EXPECT_TRUE(HasBurrowed(first.eater));
    EXPECT_TRUE(IsFree(first.victim));

    // Read here rather than assumed, because the first meal went on while the second one was being
    // started.
    const int spared = first.victim.health;
    StepSeconds(1.1);
    EXPECT_EQ(first.victim.health, spared);
    EXPECT_EQ(second.victim.health, 10);
    EXPECT_FALSE(IsFree(second.victim));
}

// The victim joins the eater's side in mid-meal and is still bitten to death. Held in play as
// dying, it never leaves for the pool, so the eater must let go because health has reached 0.
TEST_F(Eating, AConvertedVictimIsFinishedOffAndTheMealEndsWithItsHealth) {
    const auto [eater, victim] = StartMeal();
    network().SetPlayer(victim.networkID(), us);
    ASSERT_TRUE(StepUntil([&] { return victim.isDying; }));
    // Kept in play, as a resurrection would keep it.
    network().SetDying(victim.networkID(), true, UnitController::never);
    StepSeconds(2.5);
    EXPECT_EQ(victim.health, 0);
    EXPECT_TRUE(HasBurrowed(eater));
}

TEST_F(Eating, NothingReachesTheNextUnitOfTheVictimsObject) {
    const auto [eater, victim] = StartMeal();
    // The object comes back as a dummy with health 10 and no attack. Further bites would lower the
    // health, and a late release would give it the prey's melee attack.
    Reuse(victim, Dummy(), 4, 0);
    StepSeconds(1.5);
    EXPECT_EQ(victim.health, 10);
    EXPECT_EQ(victim.behaviourController->attackType, UnitAttackType::None);
    EXPECT_TRUE(HasBurrowed(eater));
}

TEST_F(Eating, ARemovedEaterFreesItsVictimAndLeavesNothingBehind) {
    const auto [eater, victim] = StartMeal();
    Reuse(eater, Dummy(), 4, 0);
    EXPECT_TRUE(IsFree(victim));

    // For an eater a lane change ends the meal and sends it underground. The object's next unit
    // must not inherit that, and the freed victim stays at the 15 of the first bite.
    network().SetLane(eater.networkID(), 2, 4);
    StepSeconds(1.5);
    EXPECT_FALSE(eater.behaviourController->isUnderground);
    EXPECT_EQ(victim.health, 15);
}

}  // namespace
}  // namespace gorath
