#include "engine/room/protocol/HostAndPort.h"

#include "base/FormatError.h"
#include "base/text/Parse.h"
#include "base/text/Str.h"

namespace gorath {

HostAndPort HostAndPort::Parse(std::string_view text) {
    const auto [host, portText] = Str::Cut(text, ":");
    const auto port = TryParse<std::uint16_t>(portText);
    if (host.empty() || !port) throw FormatError("\"" + std::string(text) + "\" is not HOST:PORT");
    return {std::string(host), *port};
}

}  // namespace gorath
