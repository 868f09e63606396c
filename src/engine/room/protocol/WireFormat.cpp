/*
 * Turns messages into bytes and back, with one pair of templates instead of code for each message.
 * Writer and Reader pick an encoding from the type of the value and recurse through records, lists
 * and variants down to plain numbers. Both take a record's fields from the same Members list, so
 * the two directions agree on order. Messages carry no field names or sizes: a reader has to
 * expect exactly the types that were written, and raises FormatError when the bytes cannot be
 * that.
 */
#include "engine/room/protocol/WireFormat.h"

#include <array>
#include <bit>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/FormatError.h"

namespace gorath::wire {
namespace {

// Floating-point values are copied byte for byte in memory order, so a big-endian machine would
// write and read them reversed.
static_assert(std::endian::native == std::endian::little);

// The members of each record, in wire order, for both directions.
// clang-format off
auto Members(ClockQuery& m) { return std::tie(m.clientTime); }
auto Members(ClockReply& m) { return std::tie(m.clientTime, m.relayTime); }
auto Members(RoomCall& m) { return std::tie(m.name, m.targets, m.arguments); }
auto Members(CallSender& m) { return std::tie(m.actorNumber, m.isMaster); }
auto Members(Lobby& m) { return std::tie(m.name, m.type); }
auto Members(RoomProperty& m) { return std::tie(m.key, m.value); }
auto Members(room_request::JoinRandomRoom& m) { return std::tie(m.lobby, m.filter, m.expectedMaxPlayers); }
auto Members(room_request::CreateRoom& m) { return std::tie(m.lobby, m.maxPlayers, m.properties); }
auto Members(room_request::SetRoomOpen& m) { return std::tie(m.isOpen); }
auto Members(room_report::RoomJoined& m) { return std::tie(m.actorNumber, m.masterActorNumber, m.peerCount); }
auto Members(room_report::PeerEntered& m) { return std::tie(m.actorNumber); }
auto Members(room_report::PeerLeft& m) { return std::tie(m.actorNumber, m.masterActorNumber); }
auto Members(room_report::CallReceived& m) { return std::tie(m.call, m.sender); }
auto Members(room_report::ConnectFailed& m) { return std::tie(m.cause); }
auto Members(room_report::ConnectionLost& m) { return std::tie(m.cause); }

// The last value a reader accepts for each one-byte type. An enumerator added after it is refused
// on arrival until this is raised.
constexpr CallTargets Highest(CallTargets) { return CallTargets::AllBuffered; }
constexpr LobbyType Highest(LobbyType) { return LobbyType::Sql; }
constexpr DisconnectCause Highest(DisconnectCause) { return DisconnectCause::ProtocolError; }
// A byte of 2 or more is refused before it is cast to bool.
constexpr bool Highest(bool) { return true; }
constexpr Byte Highest(Byte) { return 255; }
// clang-format on

template <class T>
concept OneByte = sizeof(T) == 1 && std::is_scalar_v<T>;

// Matches strings and vectors, but not variants or records.
template <class T>
concept Sequence = requires(T items) { items.resize(0); };

class Writer {
public:
    explicit Writer(Bytes& out) : out(out) {}

    template <class T>
    void Put(const T& value) {
        if constexpr (OneByte<T>) {
            out.push_back(static_cast<Byte>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            const auto bytes = std::bit_cast<std::array<Byte, sizeof(T)>>(value);
            out.insert(out.end(), bytes.begin(), bytes.end());
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            // Interleaves the signs, so that -1 is as short as 1.
            PutCount(static_cast<std::uint32_t>(value) << 1 ^
                     static_cast<std::uint32_t>(value >> 31));
        } else if constexpr (Sequence<T>) {
            PutCount(static_cast<std::uint32_t>(value.size()));
            for (const auto& item : value) Put(item);
        } else if constexpr (!std::is_empty_v<T>) {
            // The comma fold visits the fields from left to right. The const_cast only satisfies
            // Members, which takes a mutable reference; nothing is changed here. An empty record
            // skips this branch and adds no bytes.
            std::apply([&](auto&... members) { (Put(members), ...); },
                       Members(const_cast<T&>(value)));
        }
    }

    template <class... Kinds>
    void Put(const std::variant<Kinds...>& value) {
        // The position in the variant is the tag, so reordering the alternatives changes the
        // format.
        out.push_back(static_cast<Byte>(value.index()));
        std::visit([&](const auto& kind) { Put(kind); }, value);
    }

private:
    void PutCount(std::uint32_t count) {
        // Seven bits to a byte, lowest first, with the top bit set while more follow: 300 becomes
        // 0xAC 0x02.
        for (; count >= 0x80; count >>= 7) out.push_back(static_cast<Byte>(count | 0x80));
        out.push_back(static_cast<Byte>(count));
    }

    Bytes& out;
};

class Reader {
public:
    explicit Reader(ByteView bytes) : rest(bytes) {}

    bool isAtEnd() const { return rest.empty(); }

    template <class T>
    void Get(T& value) {
        if constexpr (std::is_same_v<T, char>) {
            // Comes before the OneByte case because Highest has no overload for char; text may
            // hold any byte.
            value = static_cast<char>(Take(1)[0]);
        } else if constexpr (OneByte<T>) {
            const Byte byte = Take(1)[0];
            if (byte > static_cast<Byte>(Highest(T{}))) throw FormatError("value out of range");
            value = static_cast<T>(byte);
        } else if constexpr (std::is_floating_point_v<T>) {
            std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            const std::uint32_t bits = GetCount();
            // Undoes the interleaving: 1 gives -1, 2 gives 1 and 3 gives -2.
            value = static_cast<std::int32_t>(bits >> 1 ^ -(bits & 1));
        } else if constexpr (Sequence<T>) {
            // Grown item by item, so that a false length allocates nothing.
            for (std::uint32_t left = GetCount(); left > 0; --left) {
                value.push_back({});
                Get(value.back());
            }
        } else if constexpr (!std::is_empty_v<T>) {
            std::apply([&](auto&... members) { (Get(members), ...); }, Members(value));
        }
    }

    template <class... Kinds>
    void Get(std::variant<Kinds...>& value) {
        int index = Take(1)[0];
        // Counts the tag down along the alternatives and stops at the one where it reaches 0. Tag
        // 2 fails twice, then the third alternative is created in place and read.
        const bool isKnown =
            ((index-- == 0 && (Get(value.template emplace<Kinds>()), true)) || ...);
        if (!isKnown) throw FormatError("unknown kind");
    }

private:
    ByteView Take(std::size_t count) {
        // Checked first, because subspan past the end is undefined. The result points into the
        // caller's packet.
        if (count > rest.size()) throw FormatError("message cut short");
        return std::exchange(rest, rest.subspan(count)).first(count);
    }

    std::uint32_t GetCount() {
        std::uint32_t count = 0;
        // Shifts of 0 to 28 allow five bytes; if the fifth still announces another, the number is
        // refused.
        for (int shift = 0; shift < 32; shift += 7) {
            const std::uint32_t byte = Take(1)[0];
            count |= (byte & 0x7f) << shift;
            if (byte < 0x80) return count;
        }
        throw FormatError("number too long");
    }

    ByteView rest;
};

template <class Message>
std::vector<Message> ReadPacket(ByteView packet) {
    std::vector<Message> messages;
    // Messages follow each other without a count. Each takes at least its tag byte, so the loop
    // ends. An error in one discards those already read from the packet.
    for (Reader reader(packet); !reader.isAtEnd();) reader.Get(messages.emplace_back());
    return messages;
}

}  // namespace

// Adds to what the packet already holds, so several messages can share one.
void Append(Bytes& packet, const ClientMessage& message) {
    Writer(packet).Put(message);
}

void Append(Bytes& packet, const RelayMessage& message) {
    Writer(packet).Put(message);
}

std::vector<ClientMessage> ReadClientPacket(ByteView packet) {
    return ReadPacket<ClientMessage>(packet);
}

std::vector<RelayMessage> ReadRelayPacket(ByteView packet) {
    return ReadPacket<RelayMessage>(packet);
}

}  // namespace gorath::wire
