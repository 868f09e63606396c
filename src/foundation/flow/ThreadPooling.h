#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "base/Action.h"
#include "engine/scene/World.h"
#include "foundation/flow/WorkerPool.h"

namespace gorath {

/// Runs work on worker threads and hands its results to the main thread at the start of a frame.
///
/// Call it on the main thread. A task must not touch the engine; what it captures is let go on the
/// main thread. When a task throws, its callback never comes and the error is raised in that frame.
///
/// The hand-over is a part of the world, made on first use and ended with it once its workers have
/// finished, so there is no call to end it early. Tasks keep no call stack of where they were
/// queued: what could escape a worker past its task (running out of memory while posting, or a
/// thrown value that is no `std::exception`) ends the program rather than being reported.
class ThreadPooling : public System {
public:
    /// Lets a task have a step run on the main thread. Steps keep their order and precede the
    /// task's callback.
    using ProgressDelegate = Action<Action<>>;

    static void QueueUserWorkItem(Action<> task, Action<> callback = {});
    static void QueueUserWorkItemWithProgress(Action<ProgressDelegate> task,
                                              Action<> callback = {});

    /// Shares the indices from `start` up to `end` among the idle processors. An iteration that
    /// throws is logged, and the loop goes on.
    static void For(int start, int end, Action<int, ProgressDelegate> iterate, Action<> callback);

    template <class T>
    static void Foreach(std::vector<T> elements,
                        std::type_identity_t<Action<const T&, ProgressDelegate>> iterate,
                        Action<> callback) {
        const auto shared = std::make_shared<const std::vector<T>>(std::move(elements));
        const auto visit = [shared, iterate](int index, ProgressDelegate progress) {
            if (iterate) iterate((*shared)[index], std::move(progress));
        };
        For(0, static_cast<int>(shared->size()), visit, std::move(callback));
    }

    /// Blocks until no task is left, so that the next frame delivers all their results. For hosts
    /// that step faster than real time.
    static void WaitForWorkers();

    void RunAsync(Action<ProgressDelegate> task, Action<> callback);

private:
    /// A list that workers add to and the main thread empties.
    template <class T>
    class Inbox {
    public:
        void Post(T item) {
            const std::lock_guard lock(mutex);
            items.push_back(std::move(item));
        }

        std::vector<T> TakeAll() {
            const std::lock_guard lock(mutex);
            return std::exchange(items, {});
        }

    private:
        std::mutex mutex;
        std::vector<T> items;
    };

    /// What a worker is handed: the body and what to call on the main thread after it.
    struct Task;

    void RunAction(std::shared_ptr<Task> newTask);
    void OnPhase(FramePhase phase) override;

    Inbox<Action<>> LockedTasks;
    Inbox<std::exception_ptr> LockedExceptions;
    /// Tasks queued or running; the parallel loop leaves their processors to them.
    std::atomic<int> _numThreads = 0;
    /// Last, so that the workers have stopped before what they post to goes.
    WorkerPool workers;
};

}  // namespace gorath
