#pragma once

#include <chrono>
#include <thread>

#include "support/LoopbackServer.h"
#include "support/engine/WorldTest.h"

namespace gorath {

/// A world beside a web server, for code that waits for real sockets.
class NetworkTest : public WorldTest {
protected:
    /// The server stops before a fixture's own members go, since its handlers may still read them
    /// for a request that the test left unanswered.
    void TearDown() override { server.Stop(); }

    /// Steps with the game's clock standing still, so that a slow machine trips no time-out.
    template <class Condition>
    [[nodiscard]] bool Await(Condition condition) {
        using namespace std::chrono;
        for (const auto end = steady_clock::now() + 20s;
             !condition() && steady_clock::now() < end;) {
            std::this_thread::sleep_for(1ms);
            Step(1, 0);
        }
        return condition();
    }

    LoopbackServer server;
};

}  // namespace gorath
