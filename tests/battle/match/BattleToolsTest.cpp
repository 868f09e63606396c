/*
 * Tests the helpers that decide whom a spell reaches, change stats and search the field. The
 * targeting rules are plain functions and run from tables without a battle. The rest needs live
 * units and lanes, so its fixture starts a battle and adds units that stand still with a chosen
 * health.
 */
#include <gmock/gmock.h>

#include "battle/match/CoreGameTools.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "support/ExpectedErrors.h"
#include "support/game/BattleTest.h"

namespace gorath {
namespace {

using namespace CoreGameTools;
using enum DestructibleStatType;

TEST(BattleToolsTest, PlayerAndLaneTargetsFollowTheirKind) {
    struct PlayerCase {
        int requester, target;
        PlayerTargetType type;
        bool isTarget;
    };
    // Enemy and Friendly depend only on whether the two IDs are equal; All and None pay no heed to
    // them.
    for (const auto& [requester, target, type, isTarget] : std::vector<PlayerCase>{
             {1, 1, PlayerTargetType::Enemy, false},
             {1, 2, PlayerTargetType::Enemy, true},
             {1, 1, PlayerTargetType::Friendly, true},
             {1, 2, PlayerTargetType::Friendly, false},
             {1, 2, PlayerTargetType::All, true},
             {1, 1, PlayerTargetType::None, false},
         }) {
        EXPECT_EQ(IsTargetPlayer(requester, target, type), isTarget)
            << requester << " " << target << " " << EnumName(type);
    }

    struct LaneCase {
        int current, target;
        LaneTargetType type;
        bool isTarget;
    };
    // Adjacent means exactly one lane apart: 2 and 1 are, in either direction, but 0 and 2 are
    // not, and a lane is not adjacent to itself.
    for (const auto& [current, target, type, isTarget] : std::vector<LaneCase>{
             {1, 1, LaneTargetType::Targeted, true},
             {0, 1, LaneTargetType::Targeted, false},
             {0, 1, LaneTargetType::Others, true},
             {2, 2, LaneTargetType::Others, false},
             {0, 2, LaneTargetType::All, true},
             {0, 2, LaneTargetType::Adjacent, false},
             {2, 1, LaneTargetType::Adjacent, true},
             {1, 2, LaneTargetType::Adjacent, true},
             {1, 1, LaneTargetType::Adjacent, false},
         }) {
        EXPECT_EQ(IsLaneTarget(current, target, type), isTarget)
            << current << " " << target << " " << EnumName(type);
    }

    // A value outside the enum reaches no lane. It is logged and answered with false.
    ExpectError("No validation for Lane Target Type: 9");
    EXPECT_FALSE(IsLaneTarget(1, 1, static_cast<LaneTargetType>(9)));
}

class BattleToolsBattleTest : public BattleTest {
protected:
    void SetUp() override { StartBattle(); }

    // Movement is switched off so that the unit stays in its lane while the test counts, and its
    // health is set by hand to make the comparisons exact.
    UnitController& AddStill(int playerID, int laneID, int health) {
        UnitController& unit = AddUnit(playerID, "Grunt", laneID, 5);
        unit.behaviourController->SetMovementDisabled(true);
        unit.health = health;
        return unit;
    }

    static const SpellData& spell() { return SpellNamed("Fireball"); }
};

TEST_F(BattleToolsBattleTest, HealthChangesAtOnceAndOtherStatsByACondition) {
    UnitController& unit = AddStill(remoteID, 0, 100);
    EXPECT_FLOAT_EQ(StatChange(spell(), unit, {.statType = Health, .amount = -30}), 40);
    EXPECT_EQ(unit.health, 70);
    EXPECT_FLOAT_EQ(
        StatChange(spell(), AddStill(remoteID, 1, 100), {.statType = Health, .amount = -150}), 0);

    EXPECT_FLOAT_EQ(StatChange(spell(), unit, {.statType = MovementSpeed, .amount = 0.5f}), 0.5f);
    const auto* slowed = unit.conditions().GetCondition<DestructibleStatCondition>();
    // GetCondition gives null when there is no such condition, so the test has to stop here before
    // statType is read.
    ASSERT_NE(slowed, nullptr);
    EXPECT_EQ(slowed->statType, MovementSpeed);

    LaneController& lane = *LaneManager::instance()->GetLane(2);
    // A lane has no health to change. The request is logged and leaves no condition behind, while
    // a speed change on the same lane does.
    ExpectError("Cannot apply Health stat change to lane.");
    LaneStatChange(spell(), local(), lane, {.statType = Health, .amount = -5, .duration = 9});
    EXPECT_EQ(lane.conditionController->GetStatCondition(Health), nullptr);
    LaneStatChange(spell(), local(), lane, {.statType = MovementSpeed, .amount = 0.5f});
    EXPECT_NE(lane.conditionController->GetStatCondition(MovementSpeed), nullptr);
}

TEST_F(BattleToolsBattleTest, SearchesFindTheBusiestLaneAndTheStrongestUnit) {
    EXPECT_EQ(GetLaneIDWithMostUnits(PlayerTargetType::Enemy, 1), 1);
    AddStill(localID, 1, 10);
    AddStill(localID, 1, 10);
    AddStill(localID, 1, 10);
    // The three units just added are the local player's own, so the search for enemies gives the
    // same answer as on the empty field.
    EXPECT_EQ(GetLaneIDWithMostUnits(PlayerTargetType::Enemy, 1), 1);
    const std::vector<Ref<UnitController>> enemies{
        &AddStill(remoteID, 0, 50), &AddStill(remoteID, 0, 80), &AddStill(remoteID, 2, 80),
        &AddStill(remoteID, 2, 20)};
    // Lanes 0 and 2 hold two enemies each, and the tie goes to lane 0. The three friendly units in
    // lane 1 are more, but they do not count here.
    EXPECT_EQ(GetLaneIDWithMostUnits(PlayerTargetType::Enemy, 1), 0);
    EXPECT_EQ(GetLaneIDWithMostUnits(PlayerTargetType::Friendly, 2), 1);

    // Two units share the top health of 80 and either may be returned, so the check is on the
    // health. Twenty rounds make it likely that a wrong pick would show.
    for (int draw = 0; draw < 20; ++draw) {
        const Ref<UnitController> strongest = GetStrongestUnit(enemies);
        ASSERT_TRUE(strongest);
        EXPECT_EQ(strongest->health, 80);
    }
    EXPECT_FALSE(GetStrongestUnit({}));
    // A unit below zero health is no candidate, even when it is the only one in the list, so the
    // answer is empty as it is for an empty list.
    enemies[0]->health = -1;
    EXPECT_FALSE(GetStrongestUnit(std::span(enemies).first(1)));
}

}  // namespace
}  // namespace gorath
