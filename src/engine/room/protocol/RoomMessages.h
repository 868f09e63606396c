#pragma once

// What a room client asks of the room service and what the service reports back. These are plain
// values that depend on nothing else in the engine, so that both ends of the wire can share them.

#include <string>
#include <variant>
#include <vector>

#include "engine/room/protocol/RoomValue.h"

namespace gorath {

/// Who runs a remote call. With All and AllBuffered the sender does too, inside the send.
enum class CallTargets : Byte {
    All,
    Others,
    /// As All; the room also keeps the call for peers that enter later.
    AllBuffered,
};

struct RoomCall {
    std::string name;
    CallTargets targets = CallTargets::All;
    CallArguments arguments;
};

/// Who sent a call, as stamped by the room service; a peer cannot choose it.
struct CallSender {
    int actorNumber = 0;
    /// Whether that peer was the master client when it sent the call.
    bool isMaster = false;
};

enum class LobbyType : Byte { Default, Sql };

/// A named list of rooms. The rooms of an Sql lobby can be searched by their lobby properties.
struct Lobby {
    std::string name;
    LobbyType type = LobbyType::Default;
};

struct RoomProperty {
    std::string key;
    RoomValue value;
};

enum class DisconnectCause : Byte { Unreachable, TimedOut, ClosedByServer, ProtocolError };

namespace room_request {

/// Enters the fullest open room of that size whose properties pass the filter. From a room where
/// it is alone, a client moves only to an older room, leaving its own; from a room with others it
/// is ignored.
struct JoinRandomRoom {
    Lobby lobby;
    /// Comparisons of lobby properties with numbers, joined by " AND ".
    std::string filter;
    int expectedMaxPlayers = 0;
};

/// Opens a visible room and enters it. Every property is published to the lobby.
struct CreateRoom {
    Lobby lobby;
    int maxPlayers = 0;
    std::vector<RoomProperty> properties;
};

struct SetRoomOpen {
    bool isOpen = true;
};

}  // namespace room_request

using RoomRequest = std::variant<room_request::JoinRandomRoom, room_request::CreateRoom,
                                 room_request::SetRoomOpen, RoomCall>;

namespace room_report {

struct LobbyJoined {};
struct LobbyJoinFailed {};
struct RandomJoinFailed {};

struct RoomJoined {
    int actorNumber = 0;
    int masterActorNumber = 0;
    /// Including the peer that joined.
    int peerCount = 0;
};

struct PeerEntered {
    int actorNumber = 0;
};

struct PeerLeft {
    int actorNumber = 0;
    /// The master client from now on.
    int masterActorNumber = 0;
};

struct CallReceived {
    RoomCall call;
    CallSender sender;
};

/// The service was never reached.
struct ConnectFailed {
    DisconnectCause cause = DisconnectCause::Unreachable;
};

/// An established connection broke.
struct ConnectionLost {
    DisconnectCause cause = DisconnectCause::TimedOut;
};

}  // namespace room_report

using RoomReport =
    std::variant<room_report::LobbyJoined, room_report::LobbyJoinFailed,
                 room_report::RandomJoinFailed, room_report::RoomJoined, room_report::PeerEntered,
                 room_report::PeerLeft, room_report::CallReceived, room_report::ConnectFailed,
                 room_report::ConnectionLost>;

}  // namespace gorath
