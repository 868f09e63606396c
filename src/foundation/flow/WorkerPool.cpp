/*
 * Queue and Work share the waiting jobs and the count of unfinished ones under one mutex, and one
 * condition variable wakes both workers and callers of WaitUntilIdle. A job counts as unfinished
 * from Queue until it has run, so a count of zero means idle.
 */
#include "foundation/flow/WorkerPool.h"

#include <algorithm>
#include <utility>

namespace gorath {
namespace {

constexpr int maxThreads = 64;

}  // namespace

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex);
        isClosing = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void WorkerPool::Queue(Action<> job) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(job));
    ++unfinished;
    // The count already includes this job: with 2 busy threads it is 3 and a third starts, while
    // with one of the 2 idle it is 2 and none does.
    if (std::ssize(threads) < std::min(unfinished, maxThreads)) {
        threads.emplace_back(&WorkerPool::Work, this);
    }
    // Waking just one thread could pick a caller of WaitUntilIdle and leave the job lying.
    changed.notify_all();
}

int WorkerPool::jobCount() const {
    const std::lock_guard lock(mutex);
    return unfinished;
}

void WorkerPool::WaitUntilIdle() const {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return unfinished == 0; });
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return isClosing || !waiting.empty(); });
        if (waiting.empty()) return;
        Action<> job = std::move(waiting.front());
        waiting.pop_front();

        lock.unlock();
        job();
        // Destroys what the job captured while the lock is free and before the job counts as
        // finished.
        job = nullptr;
        lock.lock();

        if (--unfinished == 0) changed.notify_all();
    }
}

}  // namespace gorath
