#pragma once

#include <list>
#include <string>

#include "engine/room/protocol/Endpoint.h"

namespace gorath::relay {

/// A burst of connection requests that are never answered, from one address of this machine to a
/// server on it, as an attacker would send them. For tests and measurements.
class ConnectionFlood {
public:
    /// Sends `count` requests spread over `seconds`, and returns once they are sent. Both addresses
    /// must be loopback ones, such as 127.0.0.2; raises `std::runtime_error` otherwise.
    ConnectionFlood(const HostAndPort& target, const std::string& from, std::size_t count,
                    double seconds);

private:
    /// Never polled, so that no answer is ever confirmed.
    std::list<Endpoint> sockets;
};

}  // namespace gorath::relay
