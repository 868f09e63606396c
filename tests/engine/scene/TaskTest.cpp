/*
 * Runs coroutine tasks on a component and checks in which frame each wait ends, how errors travel
 * and what stops a task. A helper notes the frame number before and after a wait, so most results
 * are short lists of frames. A task runs at once up to its first wait, so its first note falls in
 * the frame that started it. The expected counts rest on frames of 0.02 s.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;

class Tasks : public WorldTest {
protected:
    /// Notes the frame before and after one wait.
    Task Await(TaskWait wait) {
        frames.push_back(Time::frameCount());
        co_await wait;
        frames.push_back(Time::frameCount());
    }

    Task EveryFrame(Action<> step) {
        // The wait stands in the loop's last clause, so the first step runs as soon as the task
        // starts and the others follow once per frame.
        for (;; co_await NextFrame()) step();
    }

    std::vector<std::int64_t> frames;
    Ref<Component> host = Spawn<Component>("Host");
};

TEST_F(Tasks, EachWaitEndsInItsFrame) {
    // A wait of 0.1 s takes 0.1 / 0.02 = 5 frames. Zero seconds still cost one frame, while an
    // empty handle has nothing to wait for and goes on at once.
    const std::pair<TaskWait, int> cases[] = {
        {NextFrame(), 1},       {EndOfFrame(), 1},      {Seconds(0), 1},  {Seconds(0.1f), 5},
        {RealSeconds(0.1f), 5}, {NextPhysicsStep(), 1}, {TaskHandle(), 0}};
    for (const auto& [wait, length] : cases) {
        frames.clear();
        const std::int64_t start = Time::frameCount();
        host->StartTask(Await(wait));
        Step(10);
        EXPECT_THAT(frames, ElementsAre(start, start + length));
    }
}

TEST_F(Tasks, OnlyRealWaitsEndAtScaleZero) {
    Time::SetTimeScale(0);
    const TaskHandle scaled = host->StartTask(Await(Seconds(0.1f)));
    const TaskHandle real = host->StartTask(Await(RealSeconds(0.1f)));
    Step(10);
    EXPECT_TRUE(scaled.isRunning());
    EXPECT_FALSE(real.isRunning());
}

TEST_F(Tasks, AWaiterGoesOnWhenTheOtherEndsOrIsStopped) {
    // The inner task is started first, as an argument. It ends in frame 0.06 / 0.02 = 3, and the
    // outer one goes on in that same frame.
    host->StartTask(Await(host->StartTask(Await(Seconds(0.06f)))));
    Step(5);
    EXPECT_THAT(frames, ElementsAre(0, 0, 3, 3));

    const TaskHandle endless = host->StartTask(EveryFrame([] {}));
    const TaskHandle waiter = host->StartTask(Await(endless));
    // A stopped task never reaches its end, yet it must release whoever waits for it.
    endless.Stop();
    Step();
    EXPECT_FALSE(waiter.isRunning());
}

Task Fail() {
    co_await NextFrame();
    throw std::runtime_error("inner");
}

Task CatchOnce(std::string* caught) {
    try {
        co_await Fail();
    } catch (const std::exception& error) {
        *caught = error.what();
    }
    // Nothing catches this second error, so it ends the task and is logged under the names of host
    // and component. The line after it is not reached.
    co_await Fail();
    *caught = "went on";
}

TEST_F(Tasks, AnErrorTravelsOutwardAndIsLoggedAtTheTop) {
    std::string caught;
    host->StartTask(CatchOnce(&caught));
    ExpectError("Host: Component: inner");
    Step(3);
    EXPECT_EQ(caught, "inner");
}

TEST_F(Tasks, ATaskMayEndItselfInAnyWay) {
    const Action<Component&> endings[] = {
        [](Component& self) { self.StopAllTasks(); },
        [](Component& self) {
            self.gameObject()->SetActive(false);
            self.gameObject()->SetActive(true);
        },
        [](Component& self) { Destroy(self.gameObject()); },
        [](Component& self) { DestroyImmediate(self.gameObject()); },
    };
    // Each ending is called from inside the running task. Step 1 runs on starting and step 2 in
    // the first frame; a third would mean that the task outlived its end.
    for (const auto& end : endings) {
        const auto self = Spawn<Component>();
        int steps = 0;
        self->StartTask(EveryFrame([&] {
            if (++steps == 2) end(*self);
        }));
        Step(5);
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(Tasks, AreRefusedOnAnInactiveHostButOutliveDisabling) {
    const TaskHandle task = host->StartTask(EveryFrame([] {}));
    host->SetEnabled(false);
    EXPECT_TRUE(task.isRunning());

    // Disabling the component leaves its tasks running, but deactivating the object ends them.
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(task.isRunning());
    ExpectError("inactive");
    // The refused task yields an empty handle and does not run even its first line, so no frame is
    // noted.
    EXPECT_FALSE(host->StartTask(Await(NextFrame())));
    EXPECT_TRUE(frames.empty());
}

TEST_F(Tasks, DelayedCallsRepeatAndAreCancelledByName) {
    host->CallLater("never", 0.1f, [] { FAIL(); });
    host->CallRepeating("tick", 0.04f, 0.06f, [&] {
        frames.push_back(Time::frameCount());
        // The third call cancels its own repetition while it is running.
        if (frames.size() == 3) host->CancelCalls("tick");
    });
    host->CancelCalls("never");
    EXPECT_TRUE(host->HasPendingCall("tick"));
    Step(20);
    // The first call comes after 0.04 s, in frame 2, and the others every 0.06 s, which is 3
    // frames.
    EXPECT_THAT(frames, ElementsAre(2, 5, 8));
    EXPECT_FALSE(host->HasPendingCall());
}

}  // namespace
}  // namespace gorath
