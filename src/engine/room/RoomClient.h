#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/room/RemoteCall.h"
#include "engine/room/RoomTransport.h"
#include "engine/room/protocol/RoomMessages.h"
#include "engine/scene/World.h"

namespace gorath {

class Component;

/// This process's seat in a room: finding the room, who is in it, and remote calls to its peers.
///
/// Online it speaks through a RoomTransport, and reports arrive once a frame, whatever the time
/// scale. In offline mode it is alone: connected, the master client, actor 1, and any join succeeds
/// inside the request.
class RoomClient : public System {
public:
    using CallHandler = std::function<void(const CallArguments&)>;

    static RoomClient& instance() { return World::Get<RoomClient>(); }

    /// Without a transport, connecting fails as if the service were unreachable.
    void SetTransport(std::unique_ptr<RoomTransport> newTransport);

    void Connect();
    /// Clears isConnected and ends offline mode at once. OnDisconnected follows at the next
    /// dispatch even if that is paused, so it can never be mistaken for the end of a later room.
    void Disconnect();
    /// Ignored while connected online.
    void SetOfflineMode(bool offline);

    void JoinRandomRoom(room_request::JoinRandomRoom request);
    void CreateRoom(room_request::CreateRoom request);
    /// Only the master client can open or close the room.
    void SetRoomOpen(bool open);

    /// Routes a call to `handler` for as long as `owner` lives. The signature must be static.
    void SetHandler(const CallSignature& signature, Component& owner, CallHandler handler);
    /// Sends a call and, unless it is for the others only, runs its handler before returning.
    /// Outside a room nothing happens.
    void Send(RoomCall call);

    /// While paused, incoming reports and calls wait in order.
    void SetDispatchPaused(bool paused) { isDispatchPaused = paused; }
    /// Sends what is queued and delivers what has arrived. The engine does this every frame.
    void Dispatch();
    void SetBackgroundAcknowledgements(bool enabled);

    /// True from Connect on, and always in offline mode.
    bool isConnected() const { return mode != Mode::Disconnected; }
    bool offlineMode() const { return mode == Mode::Offline; }
    bool inRoom() const { return room.peerCount > 0; }
    bool isRoomOpen() const { return room.isOpen; }
    int peerCount() const { return room.peerCount; }
    /// 0 outside a room.
    int actorNumber() const { return offlineMode() ? offlineActorNumber : room.actorNumber; }
    bool isMasterClient() const {
        return offlineMode() || (inRoom() && room.actorNumber == room.masterActorNumber);
    }
    /// Inside a handler: whether the master client sent the call that is being handled.
    bool isCallFromMaster() const { return isRunningMasterCall; }
    /// Inside a handler: the other peer that sent the call, or null for this peer's own.
    const CallSender* callSender() const { return runningSender; }
    /// Seconds on the clock that all peers share. Meaningless offline.
    double serverTime() const;
    /// Milliseconds there and back; 0 offline.
    int ping() const;
    RoomTraffic traffic() const { return transport ? transport->traffic() : RoomTraffic(); }
    /// How many calls were logged and dropped so far.
    int droppedCalls() const { return droppedCallCount; }

    Event<> OnJoinedLobby;
    Event<> OnJoinLobbyFailed;
    Event<> OnRandomJoinFailed;
    Event<> OnJoinedRoom;
    Event<int> OnPeerEntered;
    Event<int> OnPeerLeft;
    /// Also follows the two failures below.
    Event<> OnDisconnected;
    Event<std::string_view> OnFailedToConnect;
    Event<std::string_view> OnConnectionFailed;
    /// Every call that this peer sends, in sending order.
    Event<const RoomCall&> OnCallSent;

private:
    static constexpr int offlineActorNumber = 1;

    enum class Mode { Disconnected, Offline, Online };

    struct Room {
        int actorNumber = 0;
        int masterActorNumber = 0;
        int peerCount = 0;
        bool isOpen = false;
    };

    struct Route {
        const CallSignature* signature = nullptr;
        Ref<Component> owner;
        CallHandler handler;
    };

    void OnPhase(FramePhase phase) override;

    void SetMode(Mode newMode);
    void Request(const RoomRequest& request);
    void EnterRoom(const RoomRequest& request);

    void Apply(const room_report::LobbyJoined& report);
    void Apply(const room_report::LobbyJoinFailed& report);
    void Apply(const room_report::RandomJoinFailed& report);
    void Apply(const room_report::RoomJoined& report);
    void Apply(const room_report::PeerEntered& report);
    void Apply(const room_report::PeerLeft& report);
    void Apply(const room_report::CallReceived& report);
    void Apply(const room_report::ConnectFailed& report);
    void Apply(const room_report::ConnectionLost& report);

    /// `sender` is null for this peer's own calls, which no sender rule applies to.
    void Run(const RoomCall& call, const CallSender* sender);

    std::unique_ptr<RoomTransport> transport;
    std::unordered_map<std::string_view, Route> routes;
    Mode mode = Mode::Disconnected;
    Room room;
    bool isDispatchPaused = false;
    bool isDisconnectUnreported = false;
    bool isRunningMasterCall = false;
    const CallSender* runningSender = nullptr;
    int droppedCallCount = 0;
};

}  // namespace gorath
