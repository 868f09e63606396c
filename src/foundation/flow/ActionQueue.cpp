/*
 * Drains a shared list of steps, one after another or all together, and reports once when the run
 * is over. The completion callbacks hold the shared state, which is what carries a run past the
 * life of the queue object that started it.
 */
#include "foundation/flow/ActionQueue.h"

#include <utility>

#include "foundation/SafeInvoke.h"

namespace gorath {

void ActionQueue::AddAction(Step step) {
    state->steps.push_back(std::move(step));
}

void ActionQueue::AddAllActionsFromQueue(const ActionQueue& queue) {
    const std::deque<Step> added = queue.state->steps;  // It may be this very queue.
    state->steps.insert(state->steps.end(), added.begin(), added.end());
}

void ActionQueue::Clear() {
    *state = {};
}

void ActionQueue::AddAndRunSequentially(Step step) {
    AddAction(std::move(step));
    RunSequentially();
}

void ActionQueue::RunSequentially(Action<> callback) {
    // Tests and raises the flag in one move, so a step that asks for a run from inside this one
    // returns here.
    if (std::exchange(state->isRunning, true)) return;
    Advance(state, std::move(callback));
}

void ActionQueue::Advance(std::shared_ptr<State> state, Action<> callback) {
    if (state->steps.empty()) {
        state->isRunning = false;
        return SafeInvoke(callback);
    }
    const Step step = std::move(state->steps.front());
    // The step leaves the list before it is called, because it may complete at once and re-enter
    // Advance.
    state->steps.pop_front();
    SafeInvoke(step, [state, callback] { Advance(state, callback); });
}

void ActionQueue::RunParallel(Action<> callback) {
    if (state->isRunning) return;
    if (state->steps.empty()) return SafeInvoke(callback);

    state->isRunning = true;
    const std::deque<Step> steps = std::exchange(state->steps, {});
    // With three steps the counter goes 3, 2, 1, 0, and only the last completion ends the run.
    const Action<> complete = [state = state, callback,
                               left = std::make_shared<int>(steps.size())] {
        if (--*left != 0) return;
        state->isRunning = false;
        SafeInvoke(callback);
    };
    for (const Step& step : steps) SafeInvoke(step, complete);
}

}  // namespace gorath
