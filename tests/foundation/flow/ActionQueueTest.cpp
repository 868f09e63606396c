/*
 * Checks the order and lifetime of queued steps by letting them write marks into `trace`. An
 * `Instant` step reports completion before it returns, while a `Slow` one parks its `done` in
 * `pending` until the test calls `Complete`.
 */
#include "foundation/flow/ActionQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gorath {
namespace {

class ActionQueueTest : public testing::Test {
protected:
    Action<> Note(char mark) {
        return [this, mark] { trace += mark; };
    }
    ActionQueue::Step Instant(char mark) {
        return [note = Note(mark)](Action<> done) { note(), done(); };
    }
    ActionQueue::Step Slow(char mark) {
        return [this, note = Note(mark)](Action<> done) { note(), pending.push_back(done); };
    }
    // Runs a copy, because completing a step may start another slow one, which appends to
    // `pending` and can move its elements.
    void Complete(int index) { Action<>(pending.at(index))(); }

    std::string trace;
    std::vector<Action<>> pending;
};

TEST_F(ActionQueueTest, ARunTakesInLaterStepsAndOutlivesItsQueue) {
    {
        ActionQueue queue;
        queue.AddAction(Instant('a'));
        queue.AddAction(Slow('b'));
        queue.RunSequentially(Note('!'));
        // The run is still waiting for `b`, so it takes in `c` as well. The later request to run
        // starts nothing, and its '?' is not heard.
        queue.AddAndRunSequentially(Instant('c'));
        queue.RunSequentially(Note('?'));
    }
    EXPECT_EQ(trace, "ab");
    // The queue is already destroyed here; the run itself carries the remaining steps and its
    // callback.
    Complete(0);
    EXPECT_EQ(trace, "abc!");
}

TEST_F(ActionQueueTest, AParallelRunEndsWithTheLastCompletion) {
    ActionQueue queue;
    // With nothing queued the callback comes inside the call.
    queue.RunParallel(Note('0'));
    for (const char mark : {'a', 'b', 'c'}) queue.AddAction(Slow(mark));
    queue.RunParallel(Note('!'));
    Complete(2);
    Complete(0);
    EXPECT_EQ(trace, "0abc");
    Complete(1);
    EXPECT_EQ(trace, "0abc!");
}

TEST_F(ActionQueueTest, ClearingDropsWaitingStepsButNotThoseLentToAnother) {
    ActionQueue queue, other;
    queue.AddAction(Slow('a'));
    queue.AddAction(Instant('b'));
    other.AddAllActionsFromQueue(queue);
    queue.RunSequentially(Note('!'));
    // `b` is dropped, but `a` has already started, so its completion still ends the run with '!'.
    // `other` holds its own two entries.
    queue.Clear();
    Complete(0);
    EXPECT_EQ(trace, "a!");
    EXPECT_EQ(other.Count(), 2);
}

}  // namespace
}  // namespace gorath
