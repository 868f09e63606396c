#include "relay/ConnectionFlood.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace gorath::relay {
namespace {

/// Well below the most links that one socket can have.
constexpr std::size_t requestsPerSocket = 2048;
constexpr std::size_t requestsPerFlush = 100;

bool IsLoopback(const std::string& host) {
    return host.starts_with("127.");
}

}  // namespace

ConnectionFlood::ConnectionFlood(const HostAndPort& target, const std::string& from,
                                 std::size_t count, double seconds) {
    const std::optional<HostAndPort> resolved = Endpoint::Resolve(target);
    if (!resolved || !IsLoopback(resolved->host) || !IsLoopback(from))
        throw std::runtime_error("A flood stays on this machine's loopback addresses");

    const auto pause =
        std::chrono::duration<double>(seconds * static_cast<double>(requestsPerFlush) /
                                      static_cast<double>(std::max<std::size_t>(count, 1)));
    for (std::size_t sent = 0; sent < count; ++sent) {
        if (sent % requestsPerSocket == 0)
            sockets.emplace_back(std::min(requestsPerSocket, count - sent), HostAndPort{from, 0});
        sockets.back().Connect(*resolved);
        if ((sent + 1) % requestsPerFlush == 0) {
            sockets.back().Flush();
            std::this_thread::sleep_for(pause);
        }
    }
    for (Endpoint& socket : sockets) socket.Flush();
}

}  // namespace gorath::relay
