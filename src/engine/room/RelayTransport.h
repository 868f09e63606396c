#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/room/RelayClock.h"
#include "engine/room/RoomTransport.h"
#include "engine/room/protocol/HostAndPort.h"

namespace gorath {

class RelaySession;

/// The room client's wire to a gorath-relay. Frames drive it; a thread of its own steps in while
/// they stall, and sees closing connections out.
class RelayTransport : public RoomTransport {
public:
    explicit RelayTransport(HostAndPort relay);
    /// Waits up to a second for the last messages to arrive.
    ~RelayTransport() override;

    void Connect() override;
    void Disconnect() override;
    void Send(const RoomRequest& request) override;
    void Service() override;
    std::optional<RoomReport> Receive() override;
    void SetBackgroundAcknowledgements(bool enabled) override;
    double serverTime() const override;
    int ping() const override;
    RoomTraffic traffic() const override;

private:
    void RunInBackground();

    const HostAndPort relay;

    mutable std::mutex mutex;
    std::unique_ptr<RelaySession> session;
    std::vector<std::unique_ptr<RelaySession>> closing;
    /// Keeps the time running for a match that winds down after its connection has gone.
    RelayClock lastClock;
    double lastServiceTime = 0;
    bool servesInBackground = true;
    bool isStopping = false;
    std::condition_variable wakeUp;
    /// Started by the first `Connect`.
    std::thread background;
};

}  // namespace gorath
