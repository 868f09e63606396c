#include "relay/HostileClients.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

namespace gorath::relay {
namespace {

constexpr std::chrono::milliseconds pollInterval(5);
/// As often as the relay lets a client search for long, so as to be first into any room that waits.
constexpr double searchInterval = 0.15;
constexpr double silentQueryInterval = 1;
/// Far more than a round trip on this machine.
constexpr double answerPatience = 1;

HostAndPort LoopbackOnly(const HostAndPort& target, const std::string& from) {
    const std::optional<HostAndPort> resolved = Endpoint::Resolve(target);
    if (!resolved || !resolved->host.starts_with("127.") || !from.starts_with("127."))
        throw std::runtime_error("Hostile clients stay on this machine's loopback addresses");
    return *resolved;
}

void Send(Endpoint& endpoint, LinkId link, const wire::ClientMessage& message) {
    Bytes packet;
    wire::Append(packet, message);
    const bool isQuery = std::holds_alternative<wire::ClockQuery>(message);
    endpoint.Send(link, packet, isQuery ? Delivery::Prompt : Delivery::Reliable);
}

template <class Each>
void ForEachReport(const Endpoint::Event& event, Each each) {
    if (event.kind != Endpoint::Event::Kind::Packet) return;
    for (const wire::RelayMessage& message : wire::ReadRelayPacket(event.packet)) {
        if (const auto* report = std::get_if<RoomReport>(&message)) each(*report);
    }
}

}  // namespace

LinkHoard::LinkHoard(const HostAndPort& relay, const std::vector<std::string>& addresses,
                     std::size_t linksEach, double queryInterval)
    : relay(LoopbackOnly(relay, addresses.empty() ? "127.0.0.1" : addresses.front())),
      queryInterval(queryInterval),
      linksEach(linksEach) {
    for (const std::string& address : addresses) {
        LoopbackOnly(relay, address);
        sockets.emplace_back(linksEach, HostAndPort{address, 0});
    }
}

void LinkHoard::Run(double seconds, const std::stop_token& stop) {
    const double end = SteadySeconds() + seconds;
    for (Socket& socket : sockets) {
        for (std::size_t i = 0; i < linksEach; ++i)
            socket.links.push_back({socket.endpoint.Connect(relay)});
    }
    const auto reopen = [&](Socket& socket, Link& link) {
        openCount -= link.isOpen;
        ++endedCount;
        link = {socket.endpoint.Connect(relay)};
    };
    while (!stop.stop_requested() && SteadySeconds() < end) {
        const double now = SteadySeconds();
        for (Socket& socket : sockets) {
            for (Link& link : socket.links) {
                if (!link.isOpen) continue;
                // A relay that ended the handshake on its side never says so, but answers no more.
                if (link.askedSince >= 0 && now - link.askedSince > answerPatience) {
                    socket.endpoint.Drop(link.id);
                    reopen(socket, link);
                    continue;
                }
                if (now < link.nextQuery) continue;
                link.nextQuery = now + queryInterval;
                if (link.askedSince < 0) link.askedSince = now;
                Send(socket.endpoint, link.id, wire::ClockQuery{now});
            }
            while (const std::optional<Endpoint::Event> event = socket.endpoint.Poll()) {
                const auto found = std::ranges::find(socket.links, event->link, &Link::id);
                if (found == socket.links.end()) continue;
                if (event->kind == Endpoint::Event::Kind::Opened) {
                    found->isOpen = true;
                    found->nextQuery = now;
                    ++openCount;
                } else if (event->kind == Endpoint::Event::Kind::Closed) {
                    reopen(socket, *found);
                } else {
                    found->askedSince = -1;
                }
            }
        }
        std::this_thread::sleep_for(pollInterval);
    }
    for (Socket& socket : sockets) {
        for (const Link& link : socket.links) socket.endpoint.Drop(link.id);
        socket.endpoint.Flush();
        socket.links.clear();
    }
    openCount = 0;
}

AbandonedRoom::AbandonedRoom(const HostAndPort& relay, const std::string& from,
                             const room_request::CreateRoom& room)
    : relay(LoopbackOnly(relay, from)), room(room), endpoint(1, HostAndPort{from, 0}) {}

bool AbandonedRoom::Open(double seconds) {
    const LinkId link = endpoint.Connect(relay);
    for (const double end = SteadySeconds() + seconds; SteadySeconds() < end;) {
        const std::optional<Endpoint::Event> event = endpoint.Poll(pollInterval);
        if (!event) continue;
        if (event->kind == Endpoint::Event::Kind::Closed) return false;
        if (event->kind == Endpoint::Event::Kind::Opened) {
            Send(endpoint, link, RoomRequest(room));
            endpoint.Flush();
        }
        bool isOpen = false;
        ForEachReport(*event, [&](const RoomReport& report) {
            isOpen = isOpen || std::holds_alternative<room_report::RoomJoined>(report);
        });
        // From here on it is never polled again, so it neither speaks nor acknowledges.
        if (isOpen) return true;
    }
    return false;
}

SilentOpponents::SilentOpponents(const HostAndPort& relay, const std::string& from, Lobby lobby,
                                 std::size_t count)
    : relay(LoopbackOnly(relay, from)),
      lobby(std::move(lobby)),
      endpoint(count, HostAndPort{from, 0}),
      links(count) {}

void SilentOpponents::Run(double seconds, const std::stop_token& stop) {
    for (Link& link : links) link = {endpoint.Connect(relay)};
    // Their searches take turns, so that a room waits as short a time as can be for one.
    for (std::size_t i = 0; i < links.size(); ++i)
        links[i].nextSearch = SteadySeconds() + searchInterval * static_cast<double>(i) /
                                                    static_cast<double>(links.size());
    const double end = SteadySeconds() + seconds;
    while (!stop.stop_requested() && SteadySeconds() < end) {
        const double now = SteadySeconds();
        for (Link& link : links) {
            if (!link.isOpen) continue;
            if (now >= link.nextQuery) {
                link.nextQuery = now + silentQueryInterval;
                Send(endpoint, link.id, wire::ClockQuery{now});
            }
            if (!link.isInRoom && now >= link.nextSearch) {
                link.nextSearch = now + searchInterval;
                Send(endpoint, link.id, RoomRequest(room_request::JoinRandomRoom{lobby, "", 2}));
            }
        }
        while (const std::optional<Endpoint::Event> event = endpoint.Poll()) {
            const auto found = std::ranges::find(links, event->link, &Link::id);
            if (found == links.end()) continue;
            if (event->kind == Endpoint::Event::Kind::Opened) found->isOpen = true;
            if (event->kind == Endpoint::Event::Kind::Closed) *found = {endpoint.Connect(relay)};
            ForEachReport(*event, [&](const RoomReport& report) { Handle(*found, report); });
        }
        std::this_thread::sleep_for(pollInterval);
    }
    for (const Link& link : links) endpoint.Drop(link.id);
    endpoint.Flush();
}

void SilentOpponents::Handle(Link& link, const RoomReport& report) {
    if (const auto* joined = std::get_if<room_report::RoomJoined>(&report)) {
        link.isInRoom = true;
        joinCount += joined->peerCount > 1;
    }
    // Alone again: off to the next waiting room, on a link of its own.
    if (std::holds_alternative<room_report::PeerLeft>(report)) {
        endpoint.Drop(link.id);
        link = {endpoint.Connect(relay)};
    }
}

StallingMaster::StallingMaster(const HostAndPort& relay, const std::string& from,
                               const room_request::CreateRoom& room, Announcement announcement)
    : relay(LoopbackOnly(relay, from)),
      room(room),
      announcement(std::move(announcement)),
      endpoint(1, HostAndPort{from, 0}) {}

bool StallingMaster::Open(double seconds) {
    link = endpoint.Connect(relay);
    for (const double end = SteadySeconds() + seconds; SteadySeconds() < end;) {
        const std::optional<Endpoint::Event> event = endpoint.Poll(pollInterval);
        if (!event) continue;
        if (event->kind == Endpoint::Event::Kind::Closed) return false;
        if (event->kind == Endpoint::Event::Kind::Opened) {
            Send(endpoint, link, RoomRequest(room));
            endpoint.Flush();
        }
        ForEachReport(*event, [&](const RoomReport& report) { Handle(report); });
        if (actorNumber != 0) return true;
    }
    return false;
}

void StallingMaster::Run(double seconds, const std::stop_token& stop) {
    const double end = SteadySeconds() + seconds;
    while (!stop.stop_requested() && !isLeft && SteadySeconds() < end) {
        const double now = SteadySeconds();
        if (now >= nextQuery) {
            nextQuery = now + silentQueryInterval;
            Send(endpoint, link, wire::ClockQuery{now});
        }
        while (const std::optional<Endpoint::Event> event = endpoint.Poll()) {
            if (event->kind == Endpoint::Event::Kind::Closed) isLeft = true;
            ForEachReport(*event, [&](const RoomReport& report) { Handle(report); });
        }
        std::this_thread::sleep_for(pollInterval);
    }
    endpoint.Drop(link);
    endpoint.Flush();
}

void StallingMaster::Handle(const RoomReport& report) {
    if (const auto* joined = std::get_if<room_report::RoomJoined>(&report))
        actorNumber = joined->actorNumber;
    // What an honest master says as its battle loads, all but the start.
    if (std::holds_alternative<room_report::PeerEntered>(report) && !isJoined) {
        isJoined = true;
        for (RoomCall& call : announcement(actorNumber)) Send(endpoint, link, RoomRequest(call));
        endpoint.Flush();
    }
    if (std::holds_alternative<room_report::PeerLeft>(report)) isLeft = true;
}

StallingGuest::StallingGuest(const HostAndPort& relay, const std::string& from,
                             room_request::JoinRandomRoom search, Announcement announcement)
    : relay(LoopbackOnly(relay, from)),
      search(std::move(search)),
      announcement(std::move(announcement)),
      endpoint(1, HostAndPort{from, 0}) {}

void StallingGuest::Run(double seconds, const std::stop_token& stop) {
    link = endpoint.Connect(relay);
    const double end = SteadySeconds() + seconds;
    while (!stop.stop_requested() && !isLeft && !isClosed && SteadySeconds() < end) {
        const double now = SteadySeconds();
        if (isOpen && now >= nextQuery) {
            nextQuery = now + silentQueryInterval;
            Send(endpoint, link, wire::ClockQuery{now});
        }
        if (isOpen && !isJoined && now >= nextSearch) {
            nextSearch = now + searchInterval;
            Send(endpoint, link, RoomRequest(search));
        }
        while (const std::optional<Endpoint::Event> event = endpoint.Poll()) {
            if (event->kind == Endpoint::Event::Kind::Opened) isOpen = true;
            if (event->kind == Endpoint::Event::Kind::Closed) isClosed = true;
            ForEachReport(*event, [&](const RoomReport& report) { Handle(report); });
        }
        std::this_thread::sleep_for(pollInterval);
    }
    endpoint.Drop(link);
    endpoint.Flush();
}

void StallingGuest::Handle(const RoomReport& report) {
    // What an honest guest says as its battle loads, all but the ready report.
    if (const auto* joined = std::get_if<room_report::RoomJoined>(&report);
        joined && joined->peerCount > 1 && !isJoined) {
        isJoined = true;
        for (RoomCall& call : announcement(joined->actorNumber))
            Send(endpoint, link, RoomRequest(call));
        endpoint.Flush();
    }
    if (std::holds_alternative<room_report::PeerLeft>(report) && isJoined) isLeft = true;
}

}  // namespace gorath::relay
