#pragma once

#include <deque>
#include <memory>

#include "base/Action.h"

namespace gorath {

/// Chains asynchronous steps. A step is given a completion callback and calls it exactly once, at
/// once or much later. Main thread only.
///
/// A run keeps the queue alive, so a local queue may go out of scope while it runs. A copy is
/// another handle to the same queue.
class ActionQueue {
public:
    using Step = Action<Action<>>;

    void AddAction(Step step);
    /// `queue` keeps its steps.
    void AddAllActionsFromQueue(const ActionQueue& queue);
    /// Drops the waiting steps and makes the queue idle.
    void Clear();
    /// The number of steps that have not started.
    int Count() const { return static_cast<int>(state->steps.size()); }
    /// True while a sequential run has a step under way.
    bool isRunning() const { return state->isRunning; }

    void AddAndRunSequentially(Step step);

    // A run requested during another is ignored, and its callback is never called.

    /// Runs one step at a time, taking in those that are added meanwhile.
    void RunSequentially(Action<> callback = {});
    void RunParallel(Action<> callback = {});

private:
    struct State {
        std::deque<Step> steps;
        bool isRunning = false;
    };

    static void Advance(std::shared_ptr<State> state, Action<> callback);

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace gorath
