#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gorath {

/// Where a relay listens: an IPv4 address or a name, and a UDP port.
struct HostAndPort {
    /// Reads "HOST:PORT"; raises `FormatError` for anything else.
    static HostAndPort Parse(std::string_view text);
    /// As `Parse`, for an address to reach rather than to listen on: port 0 is refused.
    static HostAndPort ParseDestination(std::string_view text);

    std::string ToString() const { return host + ":" + std::to_string(port); }

    std::string host = "127.0.0.1";
    std::uint16_t port = 27650;
};

}  // namespace gorath
