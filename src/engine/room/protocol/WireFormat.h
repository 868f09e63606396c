#pragma once

// The bytes between a room client and the relay. A packet is one or more messages in a row.
// Integers and lengths are variable-length, reals are little-endian, and a variant is its index and
// its value.

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "base/Bytes.h"
#include "engine/room/protocol/RoomMessages.h"

namespace gorath::wire {

/// Sent when connecting; the relay turns away any other.
inline constexpr std::uint32_t version = 1;
inline constexpr std::size_t maxPacketBytes = 16 * 1024;
/// Either end gives up on the other after this many seconds without a message.
inline constexpr double silenceLimit = 10;

/// Asks for the relay's time. Sent regularly, it also shows that the client is alive.
struct ClockQuery {
    double clientTime = 0;
};

struct ClockReply {
    double clientTime = 0;
    double relayTime = 0;
};

using ClientMessage = std::variant<RoomRequest, ClockQuery>;
using RelayMessage = std::variant<RoomReport, ClockReply>;

void Append(Bytes& packet, const ClientMessage& message);
void Append(Bytes& packet, const RelayMessage& message);

/// These raise `FormatError` for anything that `Append` cannot have written.
std::vector<ClientMessage> ReadClientPacket(ByteView packet);
std::vector<RelayMessage> ReadRelayPacket(ByteView packet);

}  // namespace gorath::wire
