#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "base/Action.h"

namespace gorath {

/// Threads that run jobs in the order given. Jobs block on disks and sockets, so the pool adds a
/// thread whenever all are busy, up to a limit. Safe from any thread.
class WorkerPool {
public:
    /// Finishes every job first.
    ~WorkerPool();

    /// `job` must not throw.
    void Queue(Action<> job);
    /// The number of jobs waiting or running.
    int jobCount() const;
    void WaitUntilIdle() const;

private:
    void Work();

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::deque<Action<>> waiting;
    int unfinished = 0;
    bool isClosing = false;
    std::vector<std::thread> threads;
};

}  // namespace gorath
