#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/room/protocol/AddressNotices.h"
#include "engine/room/protocol/Endpoint.h"
#include "engine/room/protocol/WireFormat.h"
#include "relay/Allowance.h"

namespace gorath::relay {

/// The rooms and their clients, without a socket or a clock. It knows nothing of the game: a call
/// is a name and values, passed on with its real sender. A client that breaks the format or a limit
/// is dropped, and to its room it has simply left.
class Relay {
public:
    /// Where the relay's words go. It does not call back.
    class Outlet {
    public:
        virtual ~Outlet() = default;
        virtual void Send(LinkId link, ByteView packet, Delivery delivery) = 0;
        virtual void Drop(LinkId link) = 0;
        virtual std::size_t backlog(LinkId link) const = 0;
        /// Where the link comes from, for the log.
        virtual std::string address(LinkId) const { return "a client"; }
    };

    explicit Relay(Outlet& outlet) : outlet(outlet) {}

    /// Sets the time, in seconds, for what follows. Now and then it drops the silent, the stuck and
    /// those that stay out of rooms.
    void Advance(double time);

    void OnOpened(LinkId link);
    void OnPacket(LinkId link, ByteView packet);
    void OnClosed(LinkId link);

    std::size_t roomCount() const { return rooms.size(); }
    std::vector<LinkId> links() const;

private:
    struct Room;

    struct Client {
        LinkId link;
        double lastHeard;
        /// Since when it has been in no room.
        double roomlessSince = 0;
        Room* room = nullptr;
        int actorNumber = 0;
        // A busy match uses a tenth of these.
        Allowance messages{1000, 5000};
        Allowance bytes{64 * 1024, 256 * 1024};
        std::size_t bufferedBytes = 0;
        /// The reports that one incoming packet causes leave as one packet.
        Bytes outgoing;
    };

    struct BufferedCall {
        int actorNumber;
        Bytes report;
    };

    struct Room {
        std::uint64_t number;
        room_request::CreateRoom settings;
        bool isOpen = true;
        /// Closed to joiners for good: it was full once, or its master left others behind.
        bool isSealed = false;
        int lastActorNumber = 0;
        /// In the order of their entering. The first is the master.
        std::vector<Client*> members;
        std::vector<BufferedCall> bufferedCalls;
    };

    // These raise `FormatError` to have the client dropped.
    void Charge(Client& client, double messages, std::size_t bytes) const;
    void Handle(Client& client, const wire::ClockQuery& query);
    void Handle(Client& client, const RoomRequest& request);
    void Handle(Client& client, const room_request::JoinRandomRoom& request);
    void Handle(Client& client, const room_request::CreateRoom& request);
    void Handle(Client& client, const room_request::SetRoomOpen& request);
    void Handle(Client& client, const RoomCall& call);

    void Enter(Client& client, Room& room);
    void Leave(Client& client);
    static void Seal(Room& room);
    void Drop(LinkId link, std::string_view reason);

    void Queue(Client& client, ByteView report);
    void SendQueued();

    Outlet& outlet;
    double now = 0;
    double nextSweepTime = 0;
    AddressNotices notices;
    std::unordered_map<LinkId, Client> clients;
    /// Oldest first, which is also who has waited longest.
    std::map<std::uint64_t, Room> rooms;
    std::uint64_t lastRoomNumber = 0;
    std::vector<LinkId> linksWithOutgoing;
};

}  // namespace gorath::relay
