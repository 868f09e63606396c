#pragma once

#include <deque>
#include <future>
#include <optional>

#include "engine/room/RelayClock.h"
#include "engine/room/RoomTransport.h"
#include "engine/room/protocol/Endpoint.h"
#include "engine/room/protocol/WireFormat.h"

namespace gorath {

/// One connection to a relay, from looking up its name to its end. For one thread at a time.
class RelaySession {
public:
    explicit RelaySession(const HostAndPort& relay);

    void Send(const RoomRequest& request);
    /// Moves traffic both ways and watches the time-outs.
    void Pump();
    std::optional<RoomReport> Receive();

    /// Delivers what is still queued, if the pumping goes on for a moment, and reports no more.
    void Close();
    bool isOver() const { return stage == Stage::Over; }

    RelayClock clock;
    RoomTraffic traffic;

private:
    /// The lobby counts as joined only once the relay's time is known.
    enum class Stage { Resolving, Connecting, SettingClock, Open, Closing, Over };

    void ConnectOnceResolved();
    void Handle(const Endpoint::Event& event);
    void Handle(const wire::ClockReply& reply);
    void Handle(const RoomReport& report);
    void QueryClockWhenDue();
    void SendBatch();
    void Fail(DisconnectCause cause);

    Stage stage = Stage::Resolving;
    std::future<std::optional<HostAndPort>> address;
    std::optional<Endpoint> endpoint;
    LinkId link = 0;
    /// When the present stage fails unless the relay is heard from.
    double deadline;
    double nextQueryTime = 0;

    /// The requests of one frame travel as one packet.
    Bytes batch;
    std::deque<RoomReport> reports;
};

}  // namespace gorath
