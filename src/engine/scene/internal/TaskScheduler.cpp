/*
 * Drives coroutines through TaskRun records. Start steps a task at once; after that Resume, called
 * once per phase, steps the runs whose wait is over. While a step runs, Suspend records the next
 * wait, and Step then decides whether the run is finished, was stopped or has to be listed with
 * another task.
 */
#include "engine/scene/internal/TaskScheduler.h"

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/scene/internal/Clock.h"

namespace gorath {
namespace {

TaskPhase PhaseOf(TaskWait::Kind kind) {
    if (kind == TaskWait::Kind::EndOfFrame) return TaskPhase::EndOfFrame;
    return kind == TaskWait::Kind::PhysicsStep ? TaskPhase::PhysicsStep : TaskPhase::Frame;
}

}  // namespace

TaskHandle TaskScheduler::Start(Component& host, Task task) {
    TaskHandle handle;
    handle.run = std::make_shared<TaskRun>();
    TaskRun& run = *handle.run;
    run.host = &host;
    run.innermost = task.frame;
    run.innermost.promise().run = &run;
    run.body = std::move(task);

    std::erase_if(host.tasks, [](const TaskHandle& other) { return !other.isRunning(); });
    // The handle is listed before the first step, so code in that step can already find and stop
    // the task through its host.
    host.tasks.push_back(handle);
    runs.push_back(handle.run);
    Step(handle.run);
    return handle;
}

void TaskScheduler::Resume(TaskPhase phase) {
    // Counts the calls of Resume. Waits outside the Frame phase are measured in it: one begun in
    // pass 7 is due from pass 8 on.
    ++pass;
    // By index, since a step may start tasks.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        const TaskRun& run = *runs[i];
        // The pointer is copied because a task started during the step may make `runs` reallocate.
        if (run.phase == phase && !run.isOver && IsDue(run)) Step(std::shared_ptr(runs[i]));
    }
    if (phase == TaskPhase::EndOfFrame) std::erase_if(runs, [](auto& run) { return run->isOver; });
}

bool TaskScheduler::IsDue(const TaskRun& run) const {
    if (run.phase != TaskPhase::Frame) return run.waitingSince < pass;

    const Clock& clock = World::Get<Clock>();
    // A wait never ends in the frame in which it began, not even one of zero seconds.
    if (run.waitingSince == clock.frame) return false;
    switch (run.wait.kind) {
        case TaskWait::Kind::Seconds: return clock.scaledTime + Clock::tolerance >= run.wakeTime;
        case TaskWait::Kind::RealSeconds: return clock.realTime + Clock::tolerance >= run.wakeTime;
        case TaskWait::Kind::OtherTask: return !run.wait.other.isRunning();
        case TaskWait::Kind::NextFrame:
        case TaskWait::Kind::EndOfFrame:
        case TaskWait::Kind::PhysicsStep: return true;
    }
}

void TaskScheduler::Suspend(TaskRun& run, Task::Frame innermost, TaskWait wait) {
    const bool isReal = wait.kind == TaskWait::Kind::RealSeconds;
    run.innermost = innermost;
    run.phase = PhaseOf(wait.kind);
    run.waitingSince = run.phase == TaskPhase::Frame ? Time::frameCount() : pass;
    run.wakeTime = (isReal ? Time::realtimeSinceStartup() : Time::preciseTime()) + wait.seconds;
    run.wait = std::move(wait);
}

void TaskScheduler::Step(const std::shared_ptr<TaskRun>& run) {
    run->isStepping = true;
    // Cleared before resuming, so that a task found here afterwards was set by this very step.
    run->wait.other = {};
    run->innermost.resume();
    run->isStepping = false;

    if (run->body->frame.done()) {
        Finish(run);
    } else if (run->isOver) {
        // The task was stopped during its own step, when Stop could only mark it; now its body can
        // be destroyed.
        Stop(*run);
    } else if (run->wait.other) {
        run->wait.other.run->waiters.push_back(run);
    }
}

void TaskScheduler::Finish(const std::shared_ptr<TaskRun>& run) {
    if (const std::exception_ptr error = run->body->frame.promise().error) {
        RunGuarded(run->host, [&] { std::rethrow_exception(error); });
    }
    Stop(*run);
    // Who waits for a task goes on in the same step. After a stop, that is left to the next frame.
    for (const auto& candidate : std::exchange(run->waiters, {})) {
        const std::shared_ptr<TaskRun> waiter = candidate.lock();
        // The waiter may have been stopped, or may be waiting for something else by now.
        if (waiter && !waiter->isOver && waiter->wait.other.run == run) Step(waiter);
    }
}

void TaskScheduler::Stop(TaskRun& run) {
    run.isOver = true;
    // A coroutine must not be destroyed while it is running, so Step calls again once it has
    // suspended.
    if (run.isStepping) return;
    run.wait.other = {};
    // Moved out first: the destructors of its locals may come back here.
    const std::optional<Task> body = std::exchange(run.body, std::nullopt);
}

}  // namespace gorath
