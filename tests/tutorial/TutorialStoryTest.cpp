/*
 * Runs tutorial stories through a battle and checks when each one appears, completes and lets go
 * of the clock. States() gives a letter for each story: W while it waits, A while it is active, C
 * once it is complete. The trigger cases are tables of timed beats that one test plays back, while
 * the other tests look at thresholds, pauses, limited hands and the end of a match. Stories change
 * the global time scale, so waits are measured on the real clock, which runs on even when the
 * battle stands still.
 */
#include <gmock/gmock.h>

#include <functional>

#include "battle/match/orbs/OrbManager.h"
#include "battle/match/orbs/OrbPool.h"
#include "battle/match/session/GameNetworkController.h"
#include "battle/match/session/TimeManager.h"
#include "engine/scene/Time.h"
#include "tests/tutorial/TutorialFixture.h"

namespace gorath {
namespace {

using Outcome = PlayerResult::GameStateType;

/// Something that happens at a given real time after the battle began, and what the stories
/// then are.
struct Beat {
    // Beats are listed in rising order, because the clock is only ever stepped forward. The beat
    // happens on the first step that reaches this time.
    double at;
    std::function<void(TutorialTest&)> happen;
    std::string expected;
};

struct TriggerCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    std::string name;
    std::vector<TutorialStoryData> stories;
    std::vector<Beat> beats;
};

// Raises the event directly, so no orb has to be in the hand and no mana is spent.
void SpawnUnit(TutorialTest&) {
    InGameEvents::OrbActivated(true, OrbType::Unit, 0);
}

void ShortOfMana(TutorialTest&) {
    InGameEvents::NotEnoughMana(true);
}

// For a beat that only looks at what the passing of time has done.
void Nothing(TutorialTest&) {}

class TriggerTest : public TutorialTest, public testing::WithParamInterface<TriggerCase> {};

void Tap(TutorialTest& test) {
    test.Click();
}

// This and the helpers below take the story by value and return the changed copy, so they can be
// nested inside the tables.
TutorialStoryData Delayed(TutorialStoryData story, float delay) {
    story.appear.delay = delay;
    return story;
}

TutorialStoryData Lingering(TutorialStoryData story, float delay) {
    story.disappear.delay = delay;
    return story;
}

TutorialStoryData Ongoing(TutorialStoryData story) {
    story.isOngoing = true;
    return story;
}

// The time is how long an OnTime story stays, here combined with the speed the battle runs at
// meanwhile.
TutorialStoryData Slowed(TutorialStoryData story, float timeScale, float time) {
    story.timeScale = timeScale;
    story.disappear.time = time;
    return story;
}

TutorialStoryData Waiting(TutorialStoryData story, int maxWaitTime) {
    story.appear.maxWaitTime = maxWaitTime;
    return story;
}

TEST_P(TriggerTest, StoriesMoveOnInOrderOnTheRealClock) {
    using enum TutorialTriggerType;
    StartTutorial(GetParam().stories);
    // Taken after StartTutorial, so that setting up the battle doesn't eat into the first beat.
    const double start = Time::realtimeSinceStartup();
    for (const Beat& beat : GetParam().beats) {
        while (Time::realtimeSinceStartup() - start < beat.at) Step();
        // The states are compared right after the event with no step between, so a trigger has to
        // move its story at once.
        beat.happen(*this);
        EXPECT_EQ(States(), beat.expected) << "at " << beat.at << " s";
    }
}

using enum TutorialTriggerType;

// The beats lie a little to either side of the moment in question, since steps don't land on it
// exactly. In the last case the first story slows the battle for 2 seconds and the second waits at
// most 3. The slowed seconds don't count towards the wait, so it ends at about 2 + 3 = 5 seconds:
// still W at 4.8, A at 5.2.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerTest,
    testing::Values(
        // The first release is the end of the tap that opened the story; the next one counts.
        TriggerCase{"ClickAfterTheGuard",
                    {Story(Instant, OnClick), Story(Instant, OnTime)},
                    {{0.1, Nothing, "AW"},
                     {0.3, Tap, "AW"},
                     {0.8, Tap, "CA"},
                     {1.5, Nothing, "CA"},
                     {2.0, Nothing, "CC"}}},
        // An event during the delay is lost, not kept for later.
        TriggerCase{"EventsDuringTheDelayAreLost",
                    {Delayed(Story(OnSpawnUnit, OnCastSpell), 3)},
                    {{1, SpawnUnit, "W"}, {3.2, Nothing, "W"}, {3.3, SpawnUnit, "A"}}},
        TriggerCase{"TheDisappearTriggerWaitsForItsDelayToo",
                    {Lingering(Story(Instant, OnSpawnUnit), 2)},
                    {{1, SpawnUnit, "A"}, {2.2, SpawnUnit, "C"}}},
        TriggerCase{"InstantAndTimeWaitForTheDelay",
                    {Delayed(Story(Instant, OnClick), 2), Delayed(Story(OnTime, OnClick), 1)},
                    {{1.9, Nothing, "WW"}, {2.1, Nothing, "AW"}}},
        // A story that is not done holds back the next, unless it is ongoing.
        TriggerCase{"AWaitingStoryHoldsBackTheNext",
                    {Story(OnClick, OnClick), Story(Instant, OnClick)},
                    {{0.2, Nothing, "WW"}, {0.8, Tap, "AW"}}},
        TriggerCase{"AnOngoingStoryLetsTheNextGoFirst",
                    {Ongoing(Story(OnClick, OnCastSpell)), Story(Instant, OnClick)},
                    {{0.2, Nothing, "WA"}}},
        // Short of mana, or at the latest when the wait runs out.
        TriggerCase{"NotEnoughManaByTheEvent",
                    {Waiting(Story(OnNotEnoughMana, OnClick), 4)},
                    {{1, Nothing, "W"}, {1.5, ShortOfMana, "A"}}},
        TriggerCase{"NotEnoughManaByTheWait",
                    {Waiting(Story(OnNotEnoughMana, OnClick), 4)},
                    {{3.9, Nothing, "W"}, {4.1, Nothing, "A"}}},
        // Seconds run below normal speed lengthen the wait of a story that is stepped meanwhile.
        TriggerCase{"SlowedSecondsLengthenTheWait",
                    {Ongoing(Slowed(Story(Instant, OnTime), 0.5f, 2)),
                     Waiting(Story(OnNotEnoughMana, OnClick), 3)},
                    {{2.1, Nothing, "CW"}, {4.8, Nothing, "CW"}, {5.2, Nothing, "CA"}}}),
    [](const testing::TestParamInfo<TriggerCase>& info) { return info.param.name; });

TEST_F(TutorialTest, ThresholdTriggersFireOnlyPastTheirFigures) {
    // Mana fires on reaching its figure: 4 is too little for 5, and 5 is enough. The enemy's
    // health has to pass its figure by a whole point: against 12, 12.9 does nothing and 13
    // completes the story.
    TutorialStoryData mana = Story(OnManaValue, OnEnemyTotalHP);
    mana.appear.mana = 5;
    mana.disappear.enemyHP = 12;
    StartTutorial({mana});

    tutorial().TriggerActiveStories(OnManaValue, 4);
    EXPECT_EQ(States(), "W");
    tutorial().TriggerActiveStories(OnManaValue, 5);
    EXPECT_EQ(States(), "A");
    tutorial().TriggerActiveStories(OnEnemyTotalHP, 12.9f);
    EXPECT_EQ(States(), "A");
    tutorial().TriggerActiveStories(OnEnemyTotalHP, 13);
    EXPECT_EQ(States(), "C");
}

TEST_F(TutorialTest, APausedStoryHoldsTheBattleUntilItCompletes) {
    TutorialStoryData pause = Story(Instant, OnClick);
    pause.timeScale = 0;
    StartTutorial({pause});
    Step();
    // Read after the first step, when the pause is already in force. The match clock then has to
    // stay exactly here for a full real second.
    const double matchClock = TimeManager::networkTime();
    StepSeconds(1);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(TimeManager::networkTime(), matchClock);

    // The second spent waiting also takes the story past its opening guard, so this click counts.
    // Normal speed has to be back at once, before another step.
    Click();
    EXPECT_EQ(States(), "C");
    EXPECT_EQ(Time::timeScale(), 1);
    StepSeconds(1);
    // The margin of a tenth allows for the length of a step.
    EXPECT_GT(TimeManager::networkTime(), matchClock + 0.9);
}

TEST_F(TutorialTest, ALimitedHandIsDealtOnlyTheStorysOrb) {
    const int grunt = UnitKind("Grunt").ID;
    TutorialStoryData limit = Story(Instant, OnSpawnUnit);
    limit.actions = {StoryAction(TutorialActionType::LimitUnitOrbs, grunt)};
    StartTutorial({limit});
    OrbPool& units = *local().orbManager->GetOrbPool(OrbType::Unit);
    // Orbs dealt before the limit took hold would stay in the hand. Emptying it makes every orb
    // checked below one that was dealt under the limit.
    for (std::shared_ptr<Orb>& orb : units.hand) orb.reset();
    StepSeconds(1.5);
    for (const std::shared_ptr<Orb>& orb : units.hand) {
        ASSERT_TRUE(orb);
        EXPECT_EQ(orb->orbID(), grunt);
    }
    EXPECT_EQ(tutorial().IsOrbTypeLimited(OrbType::Unit), grunt);
    // The limit is on units, so spells are dealt as usual.
    EXPECT_EQ(tutorial().IsOrbTypeLimited(OrbType::Spell), -1);
}

struct EndCase {
    std::string name;
    // The speed set by the story that is still active when the match ends; 0 pauses the battle.
    float timeScale;
    std::function<void()> end;
};

class EndTest : public TutorialTest, public testing::WithParamInterface<EndCase> {};

TEST_P(EndTest, TheMatchEndsAtNormalSpeedUnderAPendingStory) {
    TutorialStoryData pending = Story(Instant, OnClick);
    pending.timeScale = GetParam().timeScale;
    // This story is a trap for stray clicks. Should one complete the first story, the next would
    // open this one, and both the letters and the time scale would show it.
    TutorialStoryData later = Story(OnClick, OnClick);
    later.timeScale = 0;
    StartTutorial({pending, later});
    StepSeconds(1);
    ASSERT_EQ(States(), "AW");

    // The speed and the running flag are checked before any step, so ending the match has to reset
    // both by itself.
    GetParam().end();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(tutorial().isTutorialRunning);
    ASSERT_TRUE(StepUntil([this] { return resultScreens > 0; }, 10));
    // A touch on the results is no click for the stories.
    Click();
    // One click could complete the active story and a second could open the one that pauses, so
    // both are tried.
    Click();
    EXPECT_EQ(States(), "AW");
    EXPECT_EQ(Time::timeScale(), 1);

    // Taking down the connection and stepping on must not bring back the speed of a story that
    // never completed.
    connector().CleanUp(nullptr);
    Step(10);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(TutorialTest, AVillageThatFallsUnderAPauseStillEndsTheMatch) {
    // The fall is only noticed on the battle's next step, which the pause would hold back for good.
    TutorialStoryData pause = Story(Instant, OnClick);
    pause.timeScale = 0;
    StartTutorial({pause, Story(OnClick, OnClick)});
    StepSeconds(1);
    ASSERT_EQ(States(), "AW");
    ASSERT_EQ(Time::timeScale(), 0);

    // Nothing in the test lifts the pause or clicks the story away, so the results can only appear
    // if the fall of the village gets past the pause.
    GameSceneController::instance()->DebugWin();
    ASSERT_TRUE(StepUntil([this] { return resultScreens > 0; }, 10));
    EXPECT_FALSE(tutorial().isTutorialRunning);
    EXPECT_EQ(Time::timeScale(), 1);
    Click();
    EXPECT_EQ(States(), "AW") << "the stories stay where the match left them";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndTest,
    testing::Values(EndCase{"SurrenderWhilePaused", 0,
                            [] { GameSceneController::instance()->Surrender(); }},
                    EndCase{"EarlyWinWhileSlowed", 0.3f,
                            [] {
                                // It is the remote player who is reported as losing, so the local
                                // player wins, while the story is still slowing the battle.
                                GameNetworkController::instance()->HandleGameOver(
                                    PlayerManager::GetRemotePlayer()->playerID(), Outcome::Lose);
                            }}),
    [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

}  // namespace
}  // namespace gorath
