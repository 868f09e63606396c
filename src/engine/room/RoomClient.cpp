/*
 * Keeps the client's view of its room and routes remote calls by name to their handlers. At the
 * start of a frame it pumps the transport and applies the waiting reports, which update the state
 * and then raise events; late in the frame it pumps again to send what was queued. Local and
 * received calls share one path, on which a null sender stands for this client. Offline mode
 * applies a room join directly and sends nothing.
 */
#include "engine/room/RoomClient.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/scene/Component.h"

namespace gorath {
namespace {

std::string_view CauseName(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::Unreachable: return "Unreachable";
        case DisconnectCause::TimedOut: return "TimedOut";
        case DisconnectCause::ClosedByServer: return "ClosedByServer";
        case DisconnectCause::ProtocolError: return "ProtocolError";
    }
    return "Unknown";
}

bool IsFinite(const RoomValue& value) {
    if (const auto* number = std::get_if<float>(&value)) return std::isfinite(*number);
    if (const auto* number = std::get_if<double>(&value)) return std::isfinite(*number);
    return true;
}

void Check(const RoomCall& call, const CallSignature& signature, const CallSender* sender) {
    // The types must be checked first, because sender rules may read the arguments without testing
    // them. This client's own calls skip the remaining checks.
    if (!signature.hasTypes(call.arguments)) throw RejectedCall("wrong arguments");
    if (!sender) return;
    if (!std::ranges::all_of(call.arguments, IsFinite)) throw RejectedCall("not a finite number");
    if (!signature.maySend(*sender, call.arguments)) throw RejectedCall("not its to send");
}

}  // namespace

void RoomClient::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Begin) Dispatch();
    // The frame's calls leave now, not after drawing and the wait for the next frame.
    if (phase == FramePhase::Late && mode == Mode::Online && transport) transport->Service();
}

void RoomClient::SetTransport(std::unique_ptr<RoomTransport> newTransport) {
    // The old transport has to hear of the disconnect before it is replaced.
    if (mode == Mode::Online) Disconnect();
    transport = std::move(newTransport);
}

void RoomClient::Connect() {
    if (isConnected()) return;
    SetMode(Mode::Online);
    if (transport) transport->Connect();
}

void RoomClient::Disconnect() {
    if (!isConnected()) return;
    if (mode == Mode::Online && transport) transport->Disconnect();
    SetMode(Mode::Disconnected);
    // `OnDisconnected` is raised by the next dispatch, not from within this call, so the caller
    // finishes its own work first.
    isDisconnectUnreported = true;
}

void RoomClient::SetOfflineMode(bool offline) {
    if (mode == Mode::Online || offline == offlineMode()) return;
    SetMode(offline ? Mode::Offline : Mode::Disconnected);
}

void RoomClient::SetMode(Mode newMode) {
    mode = newMode;
    // A change of mode leaves any room and lifts a pause, so neither carries over into the next
    // connection.
    room = {};
    isDispatchPaused = false;
}

void RoomClient::JoinRandomRoom(room_request::JoinRandomRoom request) {
    EnterRoom(std::move(request));
}

void RoomClient::CreateRoom(room_request::CreateRoom request) {
    EnterRoom(std::move(request));
}

void RoomClient::EnterRoom(const RoomRequest& request) {
    if (offlineMode()) {
        // The only peer is this client, who is therefore also the master.
        Apply(room_report::RoomJoined{offlineActorNumber, offlineActorNumber, 1});
    } else {
        Request(request);
    }
}

void RoomClient::SetRoomOpen(bool open) {
    if (!inRoom() || !isMasterClient()) return;
    room.isOpen = open;
    Request(room_request::SetRoomOpen{open});
}

void RoomClient::Request(const RoomRequest& request) {
    if (mode == Mode::Online && transport) transport->Send(request);
}

void RoomClient::SetHandler(const CallSignature& signature, Component& owner, CallHandler handler) {
    // A later handler for the same name replaces the earlier one. The route keeps the signature's
    // address, so the signature must outlive it.
    routes[signature.name] = {&signature, &owner, std::move(handler)};
}

void RoomClient::Send(RoomCall call) {
    if (!inRoom()) return;
    // The outgoing copy goes first: the local handler may send calls that must arrive after it.
    const RoomRequest request = std::move(call);
    const auto& sent = std::get<RoomCall>(request);
    Request(request);
    OnCallSent(sent);
    // Offline, this local run is all that happens, as `Request` sends nothing.
    if (sent.targets != CallTargets::Others) Run(sent, nullptr);
}

void RoomClient::Run(const RoomCall& call, const CallSender* sender) {
    // Handlers may send calls, which run inside this one. The outer call's values are kept here
    // and put back below, so that its handler still sees its own sender afterwards.
    const bool outer = isRunningMasterCall;
    const CallSender* outerSender = runningSender;
    try {
        const auto found = routes.find(call.name);
        if (found == routes.end()) throw RejectedCall("no such call");
        const Route& route = found->second;
        // Calls still under way when their scene is taken down are nobody's fault.
        if (!route.owner) return;
        Check(call, *route.signature, sender);
        // For a local call the question is whether this client is the master now; for a received
        // one, the sender's own flag decides.
        isRunningMasterCall = sender ? sender->isMaster : isMasterClient();
        runningSender = sender;
        route.handler(call.arguments);
    } catch (const RejectedCall& reason) {
        ++droppedCallCount;
        Log::Error(fmt::format("Dropped the call {:?} from actor {}: {}", call.name,
                               sender ? sender->actorNumber : actorNumber(), reason.what()));
    }
    // Also after a dropped call: the handler that sent it goes on and still asks who sent its own.
    isRunningMasterCall = outer;
    runningSender = outerSender;
}

void RoomClient::Dispatch() {
    // The flag is cleared before the event, so a handler that connects and disconnects again gets
    // another event in the next dispatch.
    if (std::exchange(isDisconnectUnreported, false)) OnDisconnected();
    if (mode != Mode::Online) return;
    // Connecting without a transport still sets the mode to `Online`; the failure is reported
    // here.
    if (!transport) return Apply(room_report::ConnectFailed{});

    transport->Service();
    // Any report may pause the dispatch or end the connection.
    while (mode == Mode::Online && !isDispatchPaused) {
        const std::optional<RoomReport> report = transport->Receive();
        if (!report) break;
        std::visit([this](const auto& each) { Apply(each); }, *report);
    }
}

void RoomClient::SetBackgroundAcknowledgements(bool enabled) {
    if (transport) transport->SetBackgroundAcknowledgements(enabled);
}

double RoomClient::serverTime() const {
    // Does not ask for `Online`, so the transport's time can still be read after a disconnect,
    // whereas the ping drops to 0.
    return transport ? transport->serverTime() : 0;
}

int RoomClient::ping() const {
    return mode == Mode::Online && transport ? transport->ping() : 0;
}

void RoomClient::Apply(const room_report::LobbyJoined&) {
    OnJoinedLobby();
}

void RoomClient::Apply(const room_report::LobbyJoinFailed&) {
    Disconnect();
    OnJoinLobbyFailed();
}

void RoomClient::Apply(const room_report::RandomJoinFailed&) {
    OnRandomJoinFailed();
}

void RoomClient::Apply(const room_report::RoomJoined& report) {
    room = {report.actorNumber, report.masterActorNumber, report.peerCount, true};
    OnJoinedRoom();
}

void RoomClient::Apply(const room_report::PeerEntered& report) {
    ++room.peerCount;
    OnPeerEntered(report.actorNumber);
}

void RoomClient::Apply(const room_report::PeerLeft& report) {
    --room.peerCount;
    // Set before the event, so that its handlers already see the new master when the old one has
    // left.
    room.masterActorNumber = report.masterActorNumber;
    OnPeerLeft(report.actorNumber);
}

void RoomClient::Apply(const room_report::CallReceived& report) {
    Run(report.call, &report.sender);
}

void RoomClient::Apply(const room_report::ConnectFailed& report) {
    // Disconnects before raising the event, so a handler may connect again at once without having
    // that attempt undone here.
    Disconnect();
    OnFailedToConnect(CauseName(report.cause));
}

void RoomClient::Apply(const room_report::ConnectionLost& report) {
    Disconnect();
    OnConnectionFailed(CauseName(report.cause));
}

}  // namespace gorath
