/*
 * Connects coroutines to the scheduler: a wait hands the frame over to it, while an awaited inner
 * task is entered directly and returns to its outer frame at its end.
 */
#include "engine/scene/Task.h"

#include "engine/scene/World.h"
#include "engine/scene/internal/TaskScheduler.h"

namespace gorath {

bool TaskHandle::isRunning() const {
    return run && !run->isOver;
}

void TaskHandle::Stop() const {
    // Copied, since this handle may be a local of the very task that it stops.
    if (const std::shared_ptr<TaskRun> kept = run) TaskScheduler::Stop(*kept);
}

bool Task::WaitAwaiter::await_ready() const {
    // Waiting for a task that is already over goes on without suspending.
    return wait.kind == TaskWait::Kind::OtherTask && !wait.other.isRunning();
}

void Task::WaitAwaiter::await_suspend(Frame waiting) {
    World::Get<TaskScheduler>().Suspend(*waiting.promise().run, waiting, std::move(wait));
}

Task::Frame Task::InnerAwaiter::await_suspend(Frame outer) const {
    // Both frames share one run, so stopping it covers the whole chain.
    inner.promise().run = outer.promise().run;
    inner.promise().outer = outer;
    return inner;
}

void Task::InnerAwaiter::await_resume() const {
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Frame ended) const noexcept {
    const promise_type& promise = ended.promise();
    // A stopped run does not go back into its outer frame; control returns to whoever resumed it.
    if (promise.outer && !promise.run->isOver) return promise.outer;
    return std::noop_coroutine();
}

}  // namespace gorath
