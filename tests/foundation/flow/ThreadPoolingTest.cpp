/*
 * Checks that work done on other threads reports back on the main one. Tasks run on workers, while
 * their progress steps and callbacks wait until a frame is stepped, which `Deliver` does once the
 * workers are finished. `Note` writes its mark only on the main thread and '?' elsewhere, so a
 * comparison of `trace` checks both order and thread.
 */
#include "foundation/flow/ThreadPooling.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using Progress = ThreadPooling::ProgressDelegate;

class ThreadPoolingTest : public WorldTest {
protected:
    void Deliver() {
        ThreadPooling::WaitForWorkers();
        Step();
    }

    Action<> Note(char mark) {
        return [this, mark] { trace += std::this_thread::get_id() == mainThread ? mark : '?'; };
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::string trace;
};

TEST_F(ThreadPoolingTest, StepsAndTheCallbackArriveInOrderEvenPastAStepThatThrows) {
    const auto task = [this](const Progress& progress) {
        progress(Note('a'));
        progress([] { throw std::runtime_error("a bad step"); });
        progress(Note('b'));
    };
    ThreadPooling::QueueUserWorkItemWithProgress(task, Note('!'));
    ExpectError("a bad step");
    Deliver();
    EXPECT_EQ(trace, "ab!");
}

TEST_F(ThreadPoolingTest, AFailedTaskReportsAndLetsGoOfItsCapturesOnTheMainThread) {
    // The pointer is null but has a deleter, which runs when the last owner lets go and so marks
    // the moment and thread of release.
    std::shared_ptr<void> capture(nullptr, [note = Note('~')](void*) { note(); });
    ThreadPooling::QueueUserWorkItem(
        [capture = std::move(capture)] { throw std::runtime_error("a bad task"); }, Note('!'));
    ExpectError("a bad task");
    Deliver();
    EXPECT_EQ(trace, "~");
}

TEST_F(ThreadPoolingTest, ForeachVisitsEachElementOnceWhileFramesGoOn) {
    std::vector<int> numbers(5000);
    std::iota(numbers.begin(), numbers.end(), 0);
    std::vector<int> visits(numbers.size());
    const auto visit = [&](int number, const Progress& progress) {
        // Reported before the throw, so element 7 is counted like the others, and its failure
        // stops neither them nor the final callback.
        progress([&visits, number] { ++visits[number]; });
        if (number == 7) throw std::runtime_error("a bad element");
    };
    ExpectError("a bad element");
    ThreadPooling::Foreach(numbers, visit, Note('!'));
    while (trace.empty()) Step();
    EXPECT_EQ(visits, std::vector(numbers.size(), 1));

    // An empty list calls back inside the call, without a frame.
    ThreadPooling::Foreach(std::vector<int>(), visit, Note('0'));
    EXPECT_EQ(trace, "!0");
}

}  // namespace
}  // namespace gorath
