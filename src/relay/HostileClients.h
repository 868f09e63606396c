#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/room/protocol/Endpoint.h"
#include "engine/room/protocol/WireFormat.h"

namespace gorath::relay {

// Clients that speak the relay's protocol on raw links, as an attacker would, to show what the
// relay does about them. All stay on this machine's loopback addresses, such as 127.0.0.2, and
// raise `std::runtime_error` for any other; each runs on the thread that calls `Run`.

/// Many links from a few addresses that finish their handshakes and then only keep themselves
/// alive with clock queries, each opened again when the relay ends it or stops answering: an
/// attempt to hold all of a relay's links.
class LinkHoard {
public:
    LinkHoard(const HostAndPort& relay, const std::vector<std::string>& addresses,
              std::size_t linksEach, double queryInterval);

    /// Opens the links and keeps them for `seconds`, or until a stop is asked for.
    void Run(double seconds, const std::stop_token& stop = {});

    /// How many are open and answered now; safe from any thread.
    std::size_t openLinks() const { return openCount; }
    /// How many the relay ended, refused or forgot so far.
    std::size_t endedLinks() const { return endedCount; }

private:
    struct Link {
        LinkId id;
        bool isOpen = false;
        double nextQuery = 0;
        /// When the oldest query that has had no answer was sent, or -1.
        double askedSince = -1;
    };
    struct Socket {
        Socket(std::size_t linkCount, const HostAndPort& address) : endpoint(linkCount, address) {}

        Endpoint endpoint;
        std::vector<Link> links;
    };

    HostAndPort relay;
    double queryInterval;
    std::size_t linksEach;
    std::list<Socket> sockets;
    std::atomic<std::size_t> openCount = 0;
    std::atomic<std::size_t> endedCount = 0;
};

/// A client that opens a room and then falls silent: no message, not even an acknowledgement, so
/// that the relay drops it once somebody has joined.
class AbandonedRoom {
public:
    AbandonedRoom(const HostAndPort& relay, const std::string& from,
                  const room_request::CreateRoom& room);

    /// Waits at most `seconds` for the room to be open; false if it is not.
    bool Open(double seconds);

private:
    HostAndPort relay;
    room_request::CreateRoom room;
    Endpoint endpoint;
};

/// Links from one address that join every waiting room of a lobby, with an empty filter, and then
/// say nothing but clock queries. Each one left alone in a room connects anew to join another.
class SilentOpponents {
public:
    SilentOpponents(const HostAndPort& relay, const std::string& from, Lobby lobby,
                    std::size_t count);

    void Run(double seconds, const std::stop_token& stop = {});

    /// Safe from any thread.
    int roomsJoined() const { return joinCount; }

private:
    struct Link {
        LinkId id;
        bool isOpen = false;
        bool isInRoom = false;
        double nextQuery = 0;
        double nextSearch = 0;
    };

    void Handle(Link& link, const RoomReport& report);

    HostAndPort relay;
    Lobby lobby;
    Endpoint endpoint;
    std::vector<Link> links;
    std::atomic<int> joinCount = 0;
};

/// What a client says to announce itself in a room, given the actor number the relay gave it.
using Announcement = std::function<std::vector<RoomCall>(int actorNumber)>;

/// A client that opens a room and, once another has joined it, announces itself as an honest
/// master does, but never schedules the start. It answers and keeps its link alive throughout, so
/// that it is no silent member of the room.
class StallingMaster {
public:
    /// What it says once joined: its player's settings and ready report.
    using Announcement = relay::Announcement;

    StallingMaster(const HostAndPort& relay, const std::string& from,
                   const room_request::CreateRoom& room, Announcement announcement);

    /// Waits at most `seconds` for the room to be open; false if it is not.
    bool Open(double seconds);
    /// Holds the room for `seconds`, or until a stop is asked for or its guest has left.
    void Run(double seconds, const std::stop_token& stop = {});

    /// Whether a guest joined its room; safe from any thread.
    bool wasJoined() const { return isJoined; }

private:
    void Handle(const RoomReport& report);

    HostAndPort relay;
    room_request::CreateRoom room;
    Announcement announcement;
    Endpoint endpoint;
    LinkId link = 0;
    int actorNumber = 0;
    double nextQuery = 0;
    std::atomic<bool> isJoined = false;
    bool isLeft = false;
};

/// A client that searches for a room where another waits and, once in one, announces itself as an
/// honest guest does, but never reports ready. It answers and keeps its link alive throughout, so
/// that it is no silent member of the room. It joins one room at most.
class StallingGuest {
public:
    /// What it says once in the room: its player's settings, and no ready report.
    StallingGuest(const HostAndPort& relay, const std::string& from,
                  room_request::JoinRandomRoom search, Announcement announcement);

    /// Searches until it is in a room with another and holds that room, for `seconds` in all, or
    /// until a stop is asked for or the other has left.
    void Run(double seconds, const std::stop_token& stop = {});

    /// Whether it got into a room with another; safe from any thread.
    bool wasJoined() const { return isJoined; }
    /// Whether the other then left it alone; safe from any thread.
    bool wasLeft() const { return isLeft; }

private:
    void Handle(const RoomReport& report);

    HostAndPort relay;
    room_request::JoinRandomRoom search;
    Announcement announcement;
    Endpoint endpoint;
    LinkId link = 0;
    bool isOpen = false;
    double nextQuery = 0;
    double nextSearch = 0;
    std::atomic<bool> isJoined = false;
    std::atomic<bool> isLeft = false;
    bool isClosed = false;
};

}  // namespace gorath::relay
