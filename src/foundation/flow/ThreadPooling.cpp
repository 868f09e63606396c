#include "foundation/flow/ThreadPooling.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/scene/Component.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/ActionQueue.h"

namespace gorath {

// A queued task keeps its body and its hand-back apart rather than one body that wraps both: the
// hand-back, and the release of what the task holds, must happen on the main thread even when the
// body throws. No call stack is taken along; a failure travels back as its own exception.
struct ThreadPooling::Task {
    Action<ProgressDelegate> task;
    Action<> callback;
};

void ThreadPooling::QueueUserWorkItem(Action<> task, Action<> callback) {
    const auto run = [task = std::move(task)](const ProgressDelegate&) {
        if (task) task();
    };
    QueueUserWorkItemWithProgress(run, std::move(callback));
}

void ThreadPooling::QueueUserWorkItemWithProgress(Action<ProgressDelegate> task,
                                                  Action<> callback) {
    World::Get<ThreadPooling>().RunAsync(std::move(task), std::move(callback));
}

void ThreadPooling::For(int start, int end, Action<int, ProgressDelegate> iterate,
                        Action<> callback) {
    const auto next = std::make_shared<std::atomic<int>>(start);
    const auto work = [next, end, iterate](const ProgressDelegate& progress) {
        for (int index = 0; iterate && (index = (*next)++) < end;) {
            RunGuarded(nullptr, [&] { iterate(index, progress); });
        }
    };

    // One processor is left to the main thread.
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    const int idle = std::max(processors - World::Get<ThreadPooling>()._numThreads.load() - 1, 1);
    ActionQueue queue;
    // The upper bound caps the workers rather than the length of the range; a worker that finds no
    // index left finishes at once.
    for (int i = 0; i < std::min(idle, std::max(start, end)); ++i) {
        queue.AddAction([work](Action<> done) { QueueUserWorkItemWithProgress(work, done); });
    }
    queue.RunParallel(std::move(callback));
}

void ThreadPooling::WaitForWorkers() {
    World::Get<ThreadPooling>().workers.WaitUntilIdle();
}

void ThreadPooling::RunAsync(Action<ProgressDelegate> task, Action<> callback) {
    auto newTask = std::make_shared<Task>(std::move(task), std::move(callback));
    ++_numThreads;
    workers.Queue([this, newTask = std::move(newTask)]() mutable {
        RunAction(std::move(newTask));
        --_numThreads;
    });
}

void ThreadPooling::RunAction(std::shared_ptr<Task> newTask) {
    bool hasFailed = false;
    try {
        if (newTask->task) {
            newTask->task([this](Action<> step) { LockedTasks.Post(std::move(step)); });
        }
    } catch (const std::exception&) {
        hasFailed = true;
        LockedExceptions.Post(std::current_exception());
    }
    // A failed task travels back too, since its captures must not be destroyed on this thread.
    LockedTasks.Post([newTask = std::move(newTask), hasFailed] {
        if (!hasFailed) SafeInvoke(newTask->callback);
    });
}

void ThreadPooling::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Begin) return;
    const std::vector<Action<>> Tasks = LockedTasks.TakeAll();
    for (const Action<>& step : Tasks) {
        if (step) RunGuarded(nullptr, step);
    }
    const std::vector<std::exception_ptr> Exceptions = LockedExceptions.TakeAll();
    if (!Exceptions.empty()) std::rethrow_exception(Exceptions.front());
}

}  // namespace gorath
