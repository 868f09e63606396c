/*
 * Checks what the stories of a tutorial forbid and cause during a battle: which lanes take orbs,
 * whether the computer plays, which lanes count as captured and which enemies are sent. A test
 * builds its stories, hands them to StartTutorial and steps the battle so that instant stories
 * become active, then asks the tutorial controller. States() shows each story as one letter, in
 * list order. The stories live in the controller, so a test can also complete one by hand and ask
 * again.
 */
#include <gmock/gmock.h>

#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/units/UnitManager.h"
#include "tests/tutorial/TutorialFixture.h"

namespace gorath {
namespace {

using testing::ElementsAre;

std::vector<bool> AllowedLanes() {
    std::vector<bool> allowed;
    for (int lane = 0; lane < 3; ++lane)
        allowed.push_back(CoreGameTutorialController::instance()->IsLaneAllowed(lane));
    return allowed;
}

// The story starts at once and stays until a click, so its lane rule holds for the rest of the
// test. An exclusiveLane of -1 leaves all lanes open, 0 or more opens just that lane, and -2 opens
// the lanes that hold enemies.
TutorialStoryData OnLane(int exclusiveLane, bool isOngoing = false) {
    TutorialStoryData story = Story(TutorialTriggerType::Instant, TutorialTriggerType::OnClick);
    story.exclusiveLane = exclusiveLane;
    story.isOngoing = isOngoing;
    return story;
}

TEST_F(TutorialTest, OutsideATutorialNothingIsRestricted) {
    StartBattle();
    EXPECT_FALSE(tutorial().isTutorial());
    EXPECT_THAT(AllowedLanes(), ElementsAre(true, true, true));
    // Here -1 means that the hand is not limited to one orb.
    EXPECT_EQ(tutorial().IsOrbTypeLimited(OrbType::Unit), -1);
    EXPECT_FALSE(tutorial().IsAIDisabled());
    EXPECT_FALSE(tutorial().HasAction(TutorialActionType::OnlySpawnOnUncaptured));
    EXPECT_TRUE(tutorial().isInteractable());
}

TEST_F(TutorialTest, TheFirstActiveStoryDecidesTheLanes) {
    // The first story is ongoing, which lets the second become active beside it. While both are
    // active the first one's -1 wins, and lane 2 becomes exclusive only once the first is
    // complete.
    StartTutorial({OnLane(-1, true), OnLane(2)});
    Step();
    ASSERT_EQ(States(), "AA");
    EXPECT_THAT(AllowedLanes(), ElementsAre(true, true, true));

    tutorial().stories[0].MarkComplete();
    EXPECT_THAT(AllowedLanes(), ElementsAre(false, false, true));
}

TEST_F(TutorialTest, OnlyLanesThatHoldEnemiesTakeOrbs) {
    StartTutorial({OnLane(-2)});
    Step();
    EXPECT_THAT(AllowedLanes(), ElementsAre(false, false, false));
    AddUnit(remoteID, "Grunt", 0, 20);
    UnitController& dying = AddUnit(remoteID, "Grunt", 2, 20);
    // A dying unit is still on the field but no longer counts as an enemy, so lane 2 stays closed.
    dying.isDying = true;
    EXPECT_THAT(AllowedLanes(), ElementsAre(true, false, false));
}

TEST_F(TutorialTest, TheComputerWaitsForEveryStoryThatHoldsItBack) {
    // This story is still waiting for its click, yet it already holds the computer back. Only its
    // completion frees the computer, although the other story is still active then.
    TutorialStoryData idle = Story(TutorialTriggerType::OnClick, TutorialTriggerType::OnClick);
    idle.activeAI = false;
    StartTutorial({Story(TutorialTriggerType::Instant, TutorialTriggerType::OnClick), idle});
    Step();
    EXPECT_TRUE(tutorial().IsAIDisabled());
    tutorial().stories[1].MarkActive();
    tutorial().stories[1].MarkComplete();
    EXPECT_FALSE(tutorial().IsAIDisabled());
}

TEST_F(TutorialTest, OwnedCannonsAndUnitsOnTheirWayCount) {
    StartTutorial({});
    EXPECT_EQ(tutorial().NumberOfCapturedOrAboutTo(), 0);
    // Lane 0 counts because its cannon is owned, lane 2 because a unit of the player is on its way
    // there. Together they make 2.
    CannonManager::instance()->cannons[0]->cannonOwner = &local();
    AddUnit(localID, "Grunt", 2, 1);
    EXPECT_TRUE(tutorial().IsLaneCapturedOrAboutTo(0));
    EXPECT_FALSE(tutorial().IsLaneCapturedOrAboutTo(1));
    EXPECT_TRUE(tutorial().IsLaneCapturedOrAboutTo(2));
    EXPECT_EQ(tutorial().NumberOfCapturedOrAboutTo(), 2);
}

// Counts from the local player's side, so "enemy" means units of the remote player.
int EnemiesOn(int lane) {
    return static_cast<int>(UnitManager::instance()
                                ->GetUnits(PlayerManager::GetLocalPlayer()->playerID(),
                                           PlayerTargetType::Enemy, lane, true, false,
                                           LaneTargetType::Targeted)
                                .size());
}

TEST_F(TutorialTest, AStoryKeepsOneEnemyOnEachOfItsLanes) {
    const int grunt = UnitKind("Grunt").ID;
    TutorialStoryData feed = Story(TutorialTriggerType::Instant, TutorialTriggerType::OnClick);
    feed.actions = {StoryAction(TutorialActionType::SpawnEnemyUnit, grunt),
                    StoryAction(TutorialActionType::SpawnEnemyUnit, grunt),
                    StoryAction(TutorialActionType::SpawnEnemyUnit, grunt)};
    feed.actions[0].laneID = 0;
    feed.actions[1].laneID = 2;
    // There is no lane 7 among the three. The action must not send its enemy to another lane
    // instead.
    feed.actions[2].laneID = 7;
    StartTutorial({feed});
    // A whole second covers many steps, so a count of 1 shows that a lane already holding an enemy
    // gets no second one.
    StepSeconds(1);
    EXPECT_EQ(EnemiesOn(0), 1);
    EXPECT_EQ(EnemiesOn(1), 0);
    EXPECT_EQ(EnemiesOn(2), 1);

    const auto onLane0 = UnitManager::instance()->GetUnits(localID, PlayerTargetType::Enemy, 0,
                                                           true, false, LaneTargetType::Targeted);
    UnitManager::instance()->RemoveUnit(onLane0.front()->unitNetworkID, true);
    EXPECT_EQ(EnemiesOn(0), 0);
    // The emptied lane is refilled within two steps, and lane 2, which kept its enemy, is left
    // alone.
    Step(2);
    EXPECT_EQ(EnemiesOn(0), 1);
    EXPECT_EQ(EnemiesOn(2), 1);
}

TEST_F(TutorialTest, AChosenLaneFeedsOneEnemyAtATime) {
    TutorialStoryData feed = Story(TutorialTriggerType::Instant, TutorialTriggerType::OnClick);
    feed.actions = {StoryAction(TutorialActionType::SpawnEnemyUnit, UnitKind("Grunt").ID)};
    // A lane of -1 leaves the choice to the tutorial.
    feed.actions[0].laneID = -1;
    StartTutorial({feed});
    StepSeconds(2);
    // With no units and no owned cannon the enemy comes on lane 1.
    EXPECT_EQ(EnemiesOn(0) + EnemiesOn(1) + EnemiesOn(2), 1);
    EXPECT_EQ(EnemiesOn(1), 1);
}

}  // namespace
}  // namespace gorath
