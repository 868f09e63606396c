/*
 * Checks waits that end by time, by condition, with a tween or with a clip, and what stopping them
 * does to their callbacks. The fixture supplies a host component, a call counter and a list of
 * progress values, and the tests step frames by hand to see in which one a wait ends. The later
 * tests, under the name `WaitTest`, cover the `Wait` builder and coroutines that run without a
 * given host.
 */
#include "foundation/flow/Delay.h"

#include <gmock/gmock.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Time.h"
#include "engine/widgets/WidgetTween.h"
#include "foundation/flow/CoroutineUtil.h"
#include "foundation/flow/Wait.h"
#include "foundation/singletons/DummyBehaviour.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using namespace ExtensionMethods;
using testing::ElementsAre;

// A binary fraction, so sums of it are exact and progress can be compared for equality.
constexpr double quarter = 0.25;

class DelayTest : public WorldTest {
protected:
    // A wait's first step counts the length of the frame in which it starts.
    DelayTest() { Step(1, quarter); }

    Ref<Component> host = Spawn<DummyBehaviour>();
    int calls = 0;
    std::vector<float> seen;
    const Action<> count = [this] { ++calls; };
    const Action<float> record = [this](float value) { seen.push_back(value); };
    const Condition never = [] { return false; };
};

TEST_F(DelayTest, ProgressEndsOnOneAndTheCallbackComesAFrameLater) {
    const StopFunction stop = Delay(host, 1, count, record);
    Step(4, quarter);
    // The 0 is recorded inside the call and the rest by the four frames.
    EXPECT_THAT(seen, ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(calls, 0);
    Step(1, quarter);
    // Stopping a wait that has finished does not call back a second time.
    stop(true);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayTest, WithoutADurationItEndsInsideTheCall) {
    Delay(host, 0, count, record);
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayTest, OnlyRealTimeRunsThroughAPause) {
    Time::SetTimeScale(0);
    // Lets a frame begin under the new scale, since a wait's first step counts the length of the
    // current one.
    Step();
    // Adds 10 rather than 1, so the total shows which wait ended: 1 is the real time one, 10 the
    // scaled one and 11 both.
    Delay(host, 0.5f, [this] { calls += 10; });
    Delay(host, 0.5f, count, {}, true);
    StepSeconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayTest, ACancelledTimedWaitForgetsItsCallbackButTheOthersKeepIt) {
    // The number is how many calls a `stop(true)` brings after an earlier `stop(false)`. The
    // second `stop(true)` must add none.
    const std::pair<StopFunction, int> cases[] = {
        {Delay(host, 1, count), 0},
        {DelayLateUpdate(host, 1, count), 1},
        {DelayUntilCondition(host, never, count), 1},
    };
    for (const auto& [stop, expected] : cases) stop(false);
    StepSeconds(2);
    EXPECT_EQ(calls, 0);
    for (const auto& [stop, expected] : cases) {
        stop(true);
        stop(true);
        EXPECT_EQ(std::exchange(calls, 0), expected);
    }
}

TEST_F(DelayTest, AnInactiveHostFinishesTimedWaitsAndRefusesConditions) {
    host->gameObject()->SetActive(false);
    // There is nothing left to stop, so the returned function is empty, and the callback has
    // already run. The refused conditions also return an empty function but do not call back,
    // although they would hold at once.
    EXPECT_FALSE(Delay(host, 1, count));
    ExpectError("DelayUntilCondition Cannot Start Coroutine on an inactive Object");
    EXPECT_FALSE(DelayUntilCondition(host, [] { return true; }, count));
    ExpectError("DelayUntilConditionLateUdpate Cannot Start Coroutine on an inactive Object");
    EXPECT_FALSE(DelayUntilConditionLateUdpate(host, [] { return true; }, count));
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayTest, DrivesATweenBackwards) {
    struct Probe : WidgetTween {
        void Apply(float) override {}
    };
    const Ref<Probe> tween = Spawn<Probe>();
    tween->SetEnabled(false);
    tween->duration = 0.5f;
    // Backwards over half a second in quarter steps: 1 inside the call, then 0.5 and 0, with the
    // callback in the third frame. The tween's factor follows although the tween itself is
    // disabled.
    Delay(host, tween, false, count, record);
    EXPECT_EQ(tween->factor(), 1);
    Step(3, quarter);
    EXPECT_THAT(seen, ElementsAre(1, 0.5f, 0));
    EXPECT_EQ(tween->factor(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayTest, WaitsForAClipThatThePlayerHolds) {
    const auto clip = std::make_shared<AnimationClip>();
    clip->name = "wave";
    clip->length = 1;
    const Ref<ClipPlayer> player = Spawn<ClipPlayer>();
    // The player does not hold the clip yet, so there is nothing to wait for and the callback
    // comes at once.
    Delay(host, player, clip.get(), count);
    EXPECT_EQ(calls, 1);

    player->AddClip(clip);
    Delay(host, player, clip.get(), count);
    StepSeconds(0.9);
    EXPECT_EQ(calls, 1);
    StepSeconds(0.2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(player->State("wave").normalizedTime(), 1);
}

using WaitTest = DelayTest;

TEST_F(WaitTest, ATimeOutStandsStillWhilePaused) {
    bool isPaused = true;
    const Wait::Config wait = Wait::For(1).UnscaledSeconds().PauseWhile([&] { return isPaused; });
    // The chained calls share their state with `wait`, so the outcome can be read from it
    // afterwards.
    wait.ThenInvoke(count).StartCoroutine();
    StepSeconds(0.5);
    isPaused = false;
    // The paused half second does not count: 0.9 is still short of the timeout of 1, and 0.2 more
    // passes it.
    StepSeconds(0.9);
    EXPECT_FALSE(wait.isDone());
    StepSeconds(0.2);
    EXPECT_TRUE(wait.didTimeout());
    EXPECT_EQ(calls, 1);
}

TEST_F(WaitTest, AConditionThatFailsAtOnceEndsInsideTheCall) {
    const auto check = [this](const Wait::Config& wait) {
        // Counts only an end brought about by the condition, not by a timeout.
        calls += wait.isDone() && !wait.didTimeout();
    };
    Wait::While(never).ThenInvoke(check).StartCoroutine();
    EXPECT_EQ(calls, 1);
}

TEST_F(WaitTest, WaitingForAllEndsWithTheLatest) {
    using namespace CoroutineUtil;
    const TaskHandle all = WaitForAll(
        {StartCoroutine(WaitForRealSeconds(1)), StartCoroutine(WaitForRealSeconds(0.2f))});
    StepSeconds(0.9);
    EXPECT_TRUE(all.isRunning());
    StepSeconds(0.2);
    EXPECT_FALSE(all.isRunning());
}

TEST_F(WaitTest, AHostOfItsOwnGoesWithItsTask) {
    using namespace CoroutineUtil;
    const Guid stopped = StartCoroutineOnObject(DelayCouroutine(1, count));
    StartCoroutineOnObject(DelayCouroutine(1, count));
    StopCoroutineOnObject(stopped);
    // Stopping the same task again has no effect and leaves the other one running.
    StopCoroutineOnObject(stopped);
    EXPECT_TRUE(GameObject::Find("CoroutineRunnerObject")->GetComponent<CoroutineRunner>());
    StepSeconds(2);
    EXPECT_EQ(calls, 1);
    // The runner component goes when its task ends, while the shared object stays.
    EXPECT_FALSE(GameObject::Find("CoroutineRunnerObject")->GetComponent<CoroutineRunner>());
}

}  // namespace
}  // namespace gorath
