/*
 * Takes one relay connection through its stages, from name look-up to its end, without blocking
 * the caller on the network. Pumping does the work: it advances the stage, sends the batch and
 * clock queries, handles events and then checks the deadline. Outcomes and relay messages queue up
 * as reports for the caller to collect.
 */
#include "engine/room/RelaySession.h"

#include <thread>
#include <utility>

#include "base/FormatError.h"
#include "base/Log.h"

namespace gorath {
namespace {

constexpr double connectPatience = 5;
constexpr double closePatience = 1;
constexpr double firstQueryInterval = 0.1;
constexpr double queryInterval = 0.5;
/// Keeps a batch within one datagram.
constexpr std::size_t batchBytes = 1000;

}  // namespace

// The deadline is not renewed before the session opens, so look-up, connecting and setting the
// clock share these five seconds.
RelaySession::RelaySession(const HostAndPort& relay) : deadline(SteadySeconds() + connectPatience) {
    // Detached, because a look-up can neither be hurried nor cancelled.
    std::packaged_task<std::optional<HostAndPort>()> lookup(
        [relay] { return Endpoint::Resolve(relay); });
    // Unlike one from `std::async`, this future does not wait in its destructor, so the session
    // can go while the look-up still runs.
    address = lookup.get_future();
    std::thread(std::move(lookup)).detach();
}

void RelaySession::Send(const RoomRequest& request) {
    if (stage != Stage::Open) return;
    Bytes message;
    wire::Append(message, wire::ClientMessage(request));
    if (message.size() > wire::maxPacketBytes) {
        Log::Error("[RelaySession] A message is too large to send");
        return Fail(DisconnectCause::ProtocolError);
    }
    // With 900 bytes waiting, a message of 200 sends the 900 first and starts a new batch.
    if (batch.size() + message.size() > batchBytes) SendBatch();
    traffic.bytesSent += message.size();
    batch.insert(batch.end(), message.begin(), message.end());
}

void RelaySession::SendBatch() {
    if (!batch.empty()) endpoint->Send(link, std::exchange(batch, {}), Delivery::Reliable);
}

void RelaySession::Pump() {
    if (stage == Stage::Resolving) ConnectOnceResolved();
    if (stage == Stage::Open) SendBatch();
    if (stage == Stage::Open || stage == Stage::SettingClock) QueryClockWhenDue();
    while (endpoint && !isOver()) {
        const std::optional<Endpoint::Event> event = endpoint->Poll();
        if (!event) break;
        Handle(*event);
    }
    // Checked after the events, so that packets which waited through a long pause renew the
    // deadline before it is judged.
    if (SteadySeconds() > deadline) {
        Fail(stage == Stage::Open ? DisconnectCause::TimedOut : DisconnectCause::Unreachable);
    }
}

void RelaySession::ConnectOnceResolved() {
    if (address.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    const std::optional<HostAndPort> found = address.get();
    if (!found) return Fail(DisconnectCause::Unreachable);
    try {
        link = endpoint.emplace(1).Connect(*found);
        stage = Stage::Connecting;
    } catch (const std::runtime_error&) {
        // The stage is still `Resolving` here, which tells `Fail` that there is no link to drop.
        Fail(DisconnectCause::Unreachable);
    }
}

void RelaySession::QueryClockWhenDue() {
    const double now = SteadySeconds();
    if (now < nextQueryTime) return;
    // Queries go out every 0.1 seconds until a first sample is accepted, then every 0.5.
    nextQueryTime = now + (clock.isSet() ? queryInterval : firstQueryInterval);
    Bytes packet;
    wire::Append(packet, wire::ClockQuery{now});
    endpoint->Send(link, packet, Delivery::Prompt);
}

void RelaySession::Handle(const Endpoint::Event& event) {
    using Kind = Endpoint::Event::Kind;
    // Comes before the check for `Closing`, because this event is also what ends a closing session
    // early.
    if (event.kind == Kind::Closed) return Fail(DisconnectCause::ClosedByServer);
    if (stage == Stage::Closing) return;
    if (event.kind == Kind::Opened) {
        stage = Stage::SettingClock;
        return QueryClockWhenDue();
    }
    traffic.bytesReceived += event.packet.size();
    try {
        for (const wire::RelayMessage& message : wire::ReadRelayPacket(event.packet)) {
            std::visit([this](const auto& kind) { Handle(kind); }, message);
        }
        if (stage == Stage::Open) deadline = SteadySeconds() + wire::silenceLimit;
    } catch (const FormatError&) {
        Fail(DisconnectCause::ProtocolError);
    }
}

void RelaySession::Handle(const wire::ClockReply& reply) {
    clock.AddSample(reply.clientTime, reply.relayTime, SteadySeconds());
    // The clock may have refused the sample, in which case the session waits for a further reply.
    if (stage != Stage::SettingClock || !clock.isSet()) return;
    stage = Stage::Open;
    reports.emplace_back(room_report::LobbyJoined{});
}

void RelaySession::Handle(const RoomReport& report) {
    if (stage == Stage::Open) reports.push_back(report);
}

std::optional<RoomReport> RelaySession::Receive() {
    if (reports.empty()) return std::nullopt;
    RoomReport report = std::move(reports.front());
    reports.pop_front();
    return report;
}

void RelaySession::Close() {
    // Before `Open` no requests have been queued, so there is nothing to deliver and the session
    // ends at once.
    if (stage != Stage::Open) return Fail(DisconnectCause::Unreachable);
    SendBatch();
    endpoint->Close(link);
    endpoint->Flush();
    stage = Stage::Closing;
    deadline = SteadySeconds() + closePatience;
}

void RelaySession::Fail(DisconnectCause cause) {
    if (isOver()) return;
    if (stage == Stage::Open) reports.emplace_back(room_report::ConnectionLost{cause});
    // Relies on the order of the stages: `Closing` comes after `Open`, so a close that times out
    // ends without a report.
    if (stage < Stage::Open) reports.emplace_back(room_report::ConnectFailed{cause});
    if (stage != Stage::Resolving) endpoint->Drop(link);
    stage = Stage::Over;
}

}  // namespace gorath
