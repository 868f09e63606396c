#pragma once

#include <atomic>
#include <list>
#include <stop_token>
#include <thread>

#include "base/Action.h"

namespace gorath::http {

/// Gives each job that waits on the network a thread of its own, so that a blocked one holds up no
/// other. When the world ends they are told to stop, which breaks off their fetches.
class NetworkThreads {
public:
    ~NetworkThreads();

    /// Main thread only. `job` must not throw. Raises `std::system_error` when no thread can be
    /// had.
    void Start(Action<> job);

    /// On one of these threads, what tells it to stop; elsewhere a token that never does.
    static std::stop_token stopToken();

private:
    struct Worker {
        std::atomic<bool> isDone = false;
        std::jthread thread;
    };

    std::list<Worker> workers;
};

}  // namespace gorath::http
