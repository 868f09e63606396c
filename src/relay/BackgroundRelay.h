#pragma once

#include <thread>

#include "relay/RelayServer.h"

namespace gorath::relay {

/// A relay on a free loopback port and a thread of its own, for tests and measurements.
class BackgroundRelay {
public:
    ~BackgroundRelay() {
        server.Stop();
        thread.join();
    }

    HostAndPort address() const { return {"127.0.0.1", server.port()}; }

private:
    RelayServer server{{"127.0.0.1", 0}};
    std::thread thread{&RelayServer::Run, &server};
};

}  // namespace gorath::relay
