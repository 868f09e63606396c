#include "relay/Relay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/FormatError.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "relay/LobbyFilter.h"

namespace gorath::relay {
namespace {

constexpr int largestRoom = 8;
constexpr std::size_t mostProperties = 16;
constexpr std::size_t mostBufferedBytes = 32 * 1024;
/// More than a partner can cause within the silence limit, so nobody is dropped for another's
/// flood.
constexpr std::size_t largestBacklog = 2 * 1024 * 1024;
/// In messages: a search looks at every room.
constexpr double searchCost = 100;
constexpr double sweepInterval = 0.25;
/// A client that is in no room holds a link and does nothing with it, so it is let go after this
/// many seconds, whatever it sends. An honest one enters a room within a round trip or two of its
/// handshake, some searches and a room of its own, and leaves the relay when it leaves its room.
constexpr double roomlessLimit = 10;
/// What an address's links did in rooms fades by half in this many seconds. A client that joins
/// every waiting room and says nothing would otherwise be in every room that opens before anyone
/// else could find it, so an address whose links sat silent in more rooms than they spoke in is
/// kept out of matches; after one such room, for this long. That is longer than those it kept
/// waiting take to give up on it and search again (about 15 s), so they find each other; and short
/// enough that a player who gave up a search just as it was answered, or whose device loaded the
/// battle several seconds slower than its opponent's, may play again soon. Rooms in which its
/// links spoke outweigh a silent one, so players behind one address do not pay for one of them.
constexpr double standingHalfLife = 60;
/// By how much the silent rooms must outweigh the spoken: half of one, which one silent room
/// exceeds for one half-life.
constexpr double shunMargin = 0.5;
/// A standing this faded is forgotten.
constexpr double forgottenStanding = 0.01;

Bytes Encode(RoomReport report) {
    Bytes bytes;
    wire::Append(bytes, wire::RelayMessage(std::move(report)));
    return bytes;
}

}  // namespace

void Relay::Advance(double time) {
    now = time;
    if (now < nextSweepTime) return;
    nextSweepTime = now + sweepInterval;
    for (auto entry = standings.begin(); entry != standings.end();) {
        Fade(entry->second);
        const bool isForgotten =
            entry->second.spoken < forgottenStanding && entry->second.silent < forgottenStanding;
        entry = isForgotten ? standings.erase(entry) : std::next(entry);
    }
    for (const LinkId link : links()) {
        const Client& client = clients.at(link);
        if (now - client.lastHeard > wire::silenceLimit) {
            Drop(link, "silent");
        } else if (!client.room && now - client.roomlessSince > roomlessLimit) {
            Drop(link, "in no room");
        } else if (outlet.backlog(link) > largestBacklog) {
            Drop(link, "not listening");
        }
    }
}

std::vector<LinkId> Relay::links() const {
    std::vector<LinkId> all;
    for (const auto& [link, client] : clients) all.push_back(link);
    return all;
}

void Relay::OnOpened(LinkId link) {
    OnClosed(link);
    clients.emplace(
        link,
        Client{
            .link = link, .address = outlet.address(link), .lastHeard = now, .roomlessSince = now});
}

void Relay::OnClosed(LinkId link) {
    const auto found = clients.find(link);
    if (found == clients.end()) return;
    Leave(found->second);
    clients.erase(found);
    SendQueued();
}

void Relay::Drop(LinkId link, std::string_view reason) {
    notices.Warn(outlet.address(link), Format("Dropped client {0}: {1}", link, reason), now);
    outlet.Drop(link);
    OnClosed(link);
}

void Relay::OnPacket(LinkId link, ByteView packet) {
    const auto found = clients.find(link);
    if (found == clients.end()) return;
    Client& client = found->second;
    client.lastHeard = now;
    try {
        if (packet.size() > wire::maxPacketBytes) throw FormatError("oversized packet");
        const std::vector<wire::ClientMessage> messages = wire::ReadClientPacket(packet);
        Charge(client, std::max<double>(1, std::ssize(messages)), packet.size());
        for (const wire::ClientMessage& message : messages) {
            std::visit([&](const auto& kind) { Handle(client, kind); }, message);
        }
        SendQueued();
    } catch (const FormatError& error) {
        Drop(link, error.what());
    }
}

void Relay::Charge(Client& client, double messages, std::size_t bytes) const {
    if (!client.messages.Spend(messages, now) ||
        !client.bytes.Spend(static_cast<double>(bytes), now)) {
        throw FormatError("flooding");
    }
}

void Relay::Handle(Client& client, const wire::ClockQuery& query) {
    Bytes reply;
    wire::Append(reply, wire::ClockReply{query.clientTime, now});
    outlet.Send(client.link, reply, Delivery::Prompt);
}

void Relay::Handle(Client& client, const RoomRequest& request) {
    std::visit([&](const auto& kind) { Handle(client, kind); }, request);
}

void Relay::Handle(Client& client, const room_request::JoinRandomRoom& request) {
    // A client alone in its room may look on, for a room older than its own: of two who each
    // opened a room at the same moment, the later moves to the earlier, which waits on.
    const Room* own = client.room;
    if (own && own->members.size() > 1) return;
    Charge(client, searchCost, 0);
    const std::optional<LobbyFilter> filter = LobbyFilter::Parse(request.filter);
    const auto fits = [&](const Room& room) {
        const auto& [lobby, maxPlayers, properties] = room.settings;
        return (!own || room.number < own->number) && room.isOpen &&
               std::ssize(room.members) < maxPlayers &&
               (request.expectedMaxPlayers == 0 || request.expectedMaxPlayers == maxPlayers) &&
               lobby.name == request.lobby.name && lobby.type == request.lobby.type && filter &&
               filter->Passes(properties) && !isShunned(room.members.front()->address);
    };
    if (isShunned(client.address)) return Queue(client, Encode(room_report::RandomJoinFailed{}));

    Room* fullest = nullptr;
    for (auto& [number, room] : rooms) {
        if (fits(room) && (!fullest || room.members.size() > fullest->members.size()))
            fullest = &room;
    }
    if (!fullest) return Queue(client, Encode(room_report::RandomJoinFailed{}));
    Leave(client);
    Enter(client, *fullest);
}

void Relay::Handle(Client& client, const room_request::CreateRoom& request) {
    if (client.room) return;
    if (request.maxPlayers < 1 || request.maxPlayers > largestRoom ||
        request.properties.size() > mostProperties) {
        throw FormatError("oversized room");
    }
    const std::uint64_t number = ++lastRoomNumber;
    Log::Info(Format("Room {0} opened", number));
    Enter(client, rooms.emplace(number, Room{number, request}).first->second);
}

void Relay::Handle(Client& client, const room_request::SetRoomOpen& request) {
    Room* room = client.room;
    if (room && room->members.front() == &client && !room->isSealed) room->isOpen = request.isOpen;
}

void Relay::Handle(Client& client, const RoomCall& call) {
    if (!client.room) return;
    Room& room = *client.room;
    if (!client.hasSpoken) CountSpoken(client);
    const CallSender sender{client.actorNumber, room.members.front() == &client};
    const Bytes report = Encode(room_report::CallReceived{call, sender});

    if (call.targets == CallTargets::AllBuffered) {
        client.bufferedBytes += report.size();
        if (client.bufferedBytes > mostBufferedBytes) throw FormatError("too many buffered calls");
        room.bufferedCalls.push_back({client.actorNumber, report});
    }
    // The sender has run its own copy already.
    for (Client* member : room.members) {
        if (member != &client) Queue(*member, report);
    }
}

void Relay::Enter(Client& client, Room& room) {
    client.room = &room;
    client.actorNumber = ++room.lastActorNumber;
    client.hasSpoken = false;
    client.isCountedSilent = false;
    for (Client* member : room.members) {
        Queue(*member, Encode(room_report::PeerEntered{client.actorNumber}));
    }
    room.members.push_back(&client);
    // Its match is made: whoever leaves later, nobody is to walk into it.
    if (std::ssize(room.members) >= room.settings.maxPlayers) Seal(room);

    Queue(client,
          Encode(room_report::RoomJoined{client.actorNumber, room.members.front()->actorNumber,
                                         static_cast<int>(room.members.size())}));
    for (const BufferedCall& call : room.bufferedCalls) Queue(client, call.report);
}

void Relay::Leave(Client& client) {
    if (!client.room) return;
    Room& room = *client.room;
    // Whoever said nothing where another spoke kept that one waiting: the one that leaves now, or
    // those that one spoke to and who never answered.
    if (room.speakers > 0) {
        for (Client* member : room.members) {
            if (!member->hasSpoken && (member == &client || client.hasSpoken)) CountSilent(*member);
        }
    }
    client.room = nullptr;
    client.roomlessSince = now;
    // The match it was hosting ends with it: those it leaves behind look elsewhere, and nobody
    // walks in on them.
    if (room.members.front() == &client) Seal(room);
    std::erase(room.members, &client);
    std::erase_if(room.bufferedCalls,
                  [&](auto& call) { return call.actorNumber == client.actorNumber; });

    for (Client* member : room.members) {
        Queue(*member,
              Encode(room_report::PeerLeft{client.actorNumber, room.members.front()->actorNumber}));
    }
    if (!room.members.empty()) return;
    const std::uint64_t number = room.number;
    rooms.erase(number);
    Log::Info(Format("Room {0} closed", number));
}

void Relay::CountSpoken(Client& client) {
    client.hasSpoken = true;
    ++client.room->speakers;
    StandingOf(client.address).spoken += 1;
}

void Relay::CountSilent(Client& client) {
    if (std::exchange(client.isCountedSilent, true)) return;
    StandingOf(client.address).silent += 1;
    if (isShunned(client.address)) {
        notices.Warn(client.address, "kept out of matches: silent in a room where another spoke",
                     now);
    }
}

void Relay::Fade(Standing& standing) const {
    const double kept = std::exp2(-(now - standing.time) / standingHalfLife);
    standing.spoken *= kept;
    standing.silent *= kept;
    standing.time = now;
}

Relay::Standing& Relay::StandingOf(const std::string& address) {
    Standing& standing = standings.try_emplace(address, Standing{.time = now}).first->second;
    Fade(standing);
    return standing;
}

bool Relay::isShunned(const std::string& address) {
    const auto found = standings.find(address);
    if (found == standings.end()) return false;
    Fade(found->second);
    return found->second.silent - found->second.spoken > shunMargin;
}

void Relay::Seal(Room& room) {
    room.isSealed = true;
    room.isOpen = false;
}

void Relay::Queue(Client& client, ByteView report) {
    if (client.outgoing.empty()) {
        linksWithOutgoing.push_back(client.link);
    } else if (client.outgoing.size() + report.size() > wire::maxPacketBytes) {
        outlet.Send(client.link, std::exchange(client.outgoing, {}), Delivery::Reliable);
    }
    client.outgoing.insert(client.outgoing.end(), report.begin(), report.end());
}

void Relay::SendQueued() {
    for (const LinkId link : linksWithOutgoing) {
        const auto found = clients.find(link);
        if (found == clients.end()) continue;
        outlet.Send(link, std::exchange(found->second.outgoing, {}), Delivery::Reliable);
    }
    linksWithOutgoing.clear();
}

}  // namespace gorath::relay
