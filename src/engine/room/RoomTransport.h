#pragma once

#include <cstdint>
#include <optional>

#include "engine/room/protocol/RoomMessages.h"

namespace gorath {

/// The bytes of all messages so far, without what the wire adds.
struct RoomTraffic {
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesReceived = 0;
};

/// The wire under a RoomClient: it carries requests to the room service and reports back, reliably
/// and in order. It keeps no room state and never calls the client.
class RoomTransport {
public:
    virtual ~RoomTransport() = default;

    /// Begins to connect. The outcome is reported as LobbyJoined or ConnectFailed.
    virtual void Connect() = 0;
    /// Sends what is still queued, closes the connection and forgets unread reports.
    virtual void Disconnect() = 0;

    virtual void Send(const RoomRequest& request) = 0;
    /// Moves queued traffic both ways. Called every frame, also while reports are held back.
    virtual void Service() = 0;
    /// The oldest unread report.
    virtual std::optional<RoomReport> Receive() = 0;

    /// Whether the link is kept alive while no frames run, as during a long scene load.
    virtual void SetBackgroundAcknowledgements(bool enabled) = 0;

    /// The service's clock in seconds, the same on every peer.
    virtual double serverTime() const = 0;
    /// The round-trip time in milliseconds.
    virtual int ping() const = 0;
    /// Of the present connection.
    virtual RoomTraffic traffic() const { return {}; }
};

}  // namespace gorath
