/*
 * Drives frame timers with simulated frames and wall clock timers with a replaced `DateTime`
 * clock, and counts how often they fire. `RaisedAfter` moves that clock, runs one frame and hands
 * back the count, resetting it for the next check.
 */
#include "foundation/timers/VRealTimer.h"
#include "foundation/timers/VTimer.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

class TimerTest : public WorldTest {
protected:
    TimerTest() {
        DateTime::SetClock([this] { return now; });
    }
    // The clock function captures this fixture, so it must be removed before the fixture is gone.
    ~TimerTest() override { DateTime::SetClock({}); }

    void Start(VBaseTimer& timer) {
        timer.OnIntervalElapsed.Connect([this] { ++raised; });
        timer.Start();
    }

    int RaisedAfter(double seconds) {
        now = now.AddSeconds(seconds);
        Step();
        return std::exchange(raised, 0);
    }

    DateTime now{2020, 1, 1, 0, 0, 0, DateTimeKind::Utc};
    int raised = 0;
};

TEST_F(TimerTest, AFrameTimerFiresOnlyBelowZeroAndThenStartsOver) {
    VTimer timer(1);
    Start(timer);
    Step(4, 0.25);
    EXPECT_EQ(raised, 0);
    // Four steps bring the timer to exactly 0, which does not fire. The fifth goes below and
    // restarts it at 1, and the other four reach 0 again.
    Step(5, 0.25);
    EXPECT_EQ(raised, 1);
}

TEST_F(TimerTest, ALooseTimerRunsItsActionOnce) {
    VTimer::ExecuteWithDelay(1, [this] { ++raised; });
    StepSeconds(3);
    EXPECT_EQ(raised, 1);
}

TEST_F(TimerTest, AWallClockTimerKeepsItsBeatThroughAStall) {
    VRealTimer timer(1);
    Start(timer);
    // A late timer fires once for the whole stall but keeps its beat: from 3.5 the next one is due
    // at 4, not 4.5. With `multiTrigger`, going from 4 to 7.5 fires for 5, 6 and 7.
    EXPECT_EQ(RaisedAfter(3.5), 1);
    EXPECT_EQ(RaisedAfter(0.5), 1);
    timer.multiTrigger = true;
    EXPECT_EQ(RaisedAfter(3.5), 3);
    // An interval of 0 fires once in the frame, even with `multiTrigger` on, instead of looping
    // without end.
    timer.interval = 0;
    EXPECT_EQ(RaisedAfter(1), 1);
}

TEST_F(TimerTest, ASyncedTimerStartsOnTheServersClock) {
    VSyncedRealTimer timer(1, true);
    // The server is an hour ahead. A start taken from the local clock would make the interval look
    // long past and fire in the first half second.
    timer.ReceiveSync(now.AddHours(1));
    Start(timer);
    EXPECT_EQ(RaisedAfter(0.5), 0);
    EXPECT_EQ(RaisedAfter(0.5), 1);
    EXPECT_FALSE(timer.isRunning());
}

}  // namespace
}  // namespace gorath
