#include "engine/room/protocol/HostAndPort.h"

#include "base/FormatError.h"
#include "base/text/Parse.h"
#include "base/text/Str.h"

namespace gorath {
namespace {

/// The longest name a host can have.
constexpr std::size_t maxHostLength = 253;
/// Enough of a bad value to recognise it by; a file can hold any amount of it.
constexpr std::size_t quotedLength = 60;

std::string Quoted(std::string_view text) {
    if (text.size() <= quotedLength) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, quotedLength)) + "...\" (" +
           std::to_string(text.size()) + " characters)";
}

}  // namespace

HostAndPort HostAndPort::Parse(std::string_view text) {
    const auto [host, portText] = Str::Cut(text, ":");
    const auto port = TryParse<std::uint16_t>(portText);
    if (host.empty() || !port || host.size() > maxHostLength)
        throw FormatError(Quoted(text) + " is not HOST:PORT");
    return {std::string(host), *port};
}

HostAndPort HostAndPort::ParseDestination(std::string_view text) {
    HostAndPort address = Parse(text);
    // Port 0 only means "any" to a listener; sending there would wait for a time-out.
    if (address.port == 0) throw FormatError(Quoted(text) + " has port 0; expected 1 to 65535");
    return address;
}

}  // namespace gorath
