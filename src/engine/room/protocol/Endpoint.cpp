#include "engine/room/protocol/Endpoint.h"

#include <enet/enet.h>
#include <fcntl.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/room/protocol/AddressNotices.h"
#include "engine/room/protocol/WireFormat.h"

namespace gorath {
namespace {

constexpr std::size_t channelCount = 2;
/// Room for the relay's stamp on a packet that was as large as allowed.
constexpr std::size_t largestPacket = wire::maxPacketBytes + 64;
/// What one link may keep here while earlier packets are missing.
constexpr std::size_t mostWaitingBytes = 256 * 1024;
constexpr int listeningBufferBytes = 4 * 1024 * 1024;

// Whoever listens keeps one address, or a few dozen, from taking all its links: a burst of
// connection requests that are never answered would otherwise do it, each holding a link for half a
// minute, and so would links that finish their handshakes and are then kept busy. Links count
// against their address whatever their state.
/// Players behind one router share an address.
constexpr std::size_t mostLinksPerAddress = 64;
/// Links that an address may have however many the others hold: a household's, with room to spare.
constexpr std::size_t linksOfItsOwn = 8;
/// Beyond their own, all addresses together may hold this share of the links. The rest is kept for
/// the own links of the others: some 36 addresses that hold all they may fill the shared part, and
/// 72 of them, handshakes under way included, leave more than 800 links to newcomers.
constexpr std::size_t sharedShare = 2;
/// An honest client finishes its handshake within a round trip or two.
constexpr std::size_t mostHandshakesPerAddress = 8;
/// Time for the handshake's reply to be sent three times.
constexpr double handshakePatience = 3;
/// A share of the links that unfinished handshakes are cleared from, to leave room for newcomers.
constexpr std::size_t freeShare = 8;
constexpr double sweepInterval = 0.1;

/// Asked for a connection here, and has not confirmed the answer.
bool IsHandshaking(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT;
}

std::string AddressText(enet_uint32 host) {
    const ENetAddress address{host, 0};
    std::array<char, 32> text{};
    if (enet_address_get_host_ip(&address, text.data(), text.size()) != 0) return "?";
    return text.data();
}

std::optional<ENetAddress> Lookup(const HostAndPort& address) {
    ENetAddress found{ENET_HOST_ANY, address.port};
    if (enet_address_set_host(&found, address.host.c_str()) != 0) return std::nullopt;
    return found;
}

void Configure(ENetPeer& peer) {
    // Silence is judged by the two ends themselves; this only catches who talks but never confirms.
    constexpr auto patienceMs = static_cast<enet_uint32>(3 * wire::silenceLimit * 1000);
    enet_peer_timeout(&peer, 0, patienceMs, patienceMs);
    // The clock queries keep the link busy enough, and must not be thinned out when it is slow.
    enet_peer_ping_interval(&peer, 2000);
    peer.packetThrottleDeceleration = 0;
}

}  // namespace

struct Endpoint::State {
    ~State() {
        if (host) enet_host_destroy(host);
    }

    /// Ends the handshakes that have taken too long, that one address has too many of, or that
    /// leave too few links free; those of the addresses with the most links go first, and of
    /// those the oldest.
    void Sweep(double now);
    /// Whether a link whose handshake has just finished may stay, by the links of its address.
    bool Admits(LinkId link);

    ENetHost* host = nullptr;
    std::vector<std::size_t> backlogs;
    /// Links that this end asked for.
    std::vector<bool> isOutgoing;
    /// When the handshake under way on a link was first seen, and which it was.
    struct Handshake {
        enet_uint32 connectID = 0;
        double since = -1;
    };
    std::vector<Handshake> handshakes;
    double nextSweepTime = 0;
    /// The links past their handshake from each address, as of the last sweep and with those
    /// admitted since. Those that closed meanwhile still count, which errs towards refusing.
    std::unordered_map<enet_uint32, std::size_t> established;
    /// Of those, the ones beyond each address's own.
    std::size_t sharedInUse = 0;
    AddressNotices refusals;
};

bool Endpoint::State::Admits(LinkId link) {
    std::size_t& count = established[host->peers[link].address.host];
    if (count >= linksOfItsOwn) {
        if (sharedInUse >= host->peerCount / sharedShare) return false;
        ++sharedInUse;
    }
    ++count;
    return true;
}

void Endpoint::State::Sweep(double now) {
    std::vector<LinkId> waiting;
    std::size_t freeCount = 0;
    established.clear();
    for (LinkId link = 0; link < host->peerCount; ++link) {
        const ENetPeer& peer = host->peers[link];
        Handshake& handshake = handshakes[link];
        if (peer.state == ENET_PEER_STATE_DISCONNECTED) ++freeCount;
        if (isOutgoing[link] || !IsHandshaking(peer)) {
            handshake = {};
            if (!isOutgoing[link] && peer.state != ENET_PEER_STATE_DISCONNECTED)
                ++established[peer.address.host];
            continue;
        }
        if (handshake.since < 0 || handshake.connectID != peer.connectID)
            handshake = {peer.connectID, now};
        waiting.push_back(link);
    }
    sharedInUse = 0;
    for (const auto& [address, count] : established)
        sharedInUse += count - std::min(count, linksOfItsOwn);
    if (waiting.empty()) return;
    // Newest first, so that what is cut from the back is the oldest.
    std::ranges::stable_sort(waiting, std::ranges::greater(),
                             [&](LinkId link) { return handshakes[link].since; });

    std::unordered_map<enet_uint32, std::size_t> perAddress;
    std::vector<LinkId> kept;
    const auto end = [&](LinkId link) {
        enet_peer_reset(&host->peers[link]);
        handshakes[link] = {};
        ++freeCount;
    };
    for (const LinkId link : waiting) {
        const bool isOverdue = now - handshakes[link].since > handshakePatience;
        if (isOverdue || ++perAddress[host->peers[link].address.host] > mostHandshakesPerAddress) {
            end(link);
        } else {
            kept.push_back(link);
        }
    }
    const std::size_t leastFree = host->peerCount / freeShare;
    // Then, while too few links are free, the handshakes of whichever address holds most.
    while (freeCount < leastFree && !kept.empty()) {
        const auto crowded = std::ranges::max_element(kept, {}, [&](LinkId link) {
            const auto found = established.find(host->peers[link].address.host);
            const std::size_t count = found == established.end() ? 0 : found->second;
            return std::pair(count, -handshakes[link].since);
        });
        const LinkId link = *crowded;
        kept.erase(crowded);
        end(link);
    }
}

std::optional<HostAndPort> Endpoint::Resolve(const HostAndPort& address) {
    const std::optional<ENetAddress> found = Lookup(address);
    std::array<char, 32> text{};
    if (!found || enet_address_get_host_ip(&*found, text.data(), text.size()) != 0)
        return std::nullopt;
    return HostAndPort{text.data(), address.port};
}

Endpoint::Endpoint(std::size_t linkCount, const std::optional<HostAndPort>& listenOn)
    : state(std::make_unique<State>()) {
    [[maybe_unused]] static const int initialised = enet_initialize();
    const std::optional<ENetAddress> address = listenOn ? Lookup(*listenOn) : std::nullopt;
    if (address || !listenOn) {
        state->host =
            enet_host_create(address ? &*address : nullptr, linkCount, channelCount, 0, 0);
    }
    if (!state->host) {
        throw std::runtime_error(listenOn ? "Cannot listen on " + listenOn->ToString()
                                          : "Cannot open a UDP socket");
    }
    // A program that this one starts must not keep the socket, nor its links, alive.
    fcntl(state->host->socket, F_SETFD, fcntl(state->host->socket, F_GETFD) | FD_CLOEXEC);
    state->host->maximumPacketSize = largestPacket;
    state->host->maximumWaitingData = mostWaitingBytes;
    state->backlogs.resize(linkCount);
    state->isOutgoing.resize(linkCount);
    state->handshakes.resize(linkCount);
    if (listenOn) {
        enet_socket_set_option(state->host->socket, ENET_SOCKOPT_RCVBUF, listeningBufferBytes);
        state->host->duplicatePeers = mostLinksPerAddress;
    }
}

Endpoint::~Endpoint() = default;

std::uint16_t Endpoint::port() const {
    return state->host->address.port;
}

LinkId Endpoint::Connect(const HostAndPort& address) {
    const std::optional<ENetAddress> found = Lookup(address);
    ENetPeer* peer =
        found ? enet_host_connect(state->host, &*found, channelCount, wire::version) : nullptr;
    if (!peer) throw std::runtime_error("Cannot connect to " + address.ToString());
    const auto link = static_cast<LinkId>(peer - state->host->peers);
    state->isOutgoing[link] = true;
    return link;
}

void Endpoint::Close(LinkId link) {
    enet_peer_disconnect_later(&state->host->peers[link], 0);
}

void Endpoint::Drop(LinkId link) {
    enet_peer_disconnect_now(&state->host->peers[link], 0);
    state->isOutgoing[link] = false;
}

void Endpoint::Send(LinkId link, ByteView bytes, Delivery delivery) {
    const bool isReliable = delivery == Delivery::Reliable;
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), isReliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet) throw std::bad_alloc();
    state->backlogs[link] += bytes.size();
    packet->userData = &state->backlogs[link];
    packet->freeCallback = [](ENetPacket* done) {
        *static_cast<std::size_t*>(done->userData) -= done->dataLength;
    };
    if (enet_peer_send(&state->host->peers[link], isReliable ? 0 : 1, packet) != 0) {
        enet_packet_destroy(packet);
    }
}

void Endpoint::Flush() {
    enet_host_flush(state->host);
}

std::size_t Endpoint::backlog(LinkId link) const {
    return state->backlogs[link];
}

std::string Endpoint::address(LinkId link) const {
    return AddressText(state->host->peers[link].address.host);
}

std::optional<Endpoint::Event> Endpoint::Poll(std::chrono::milliseconds patience) {
    const double now = SteadySeconds();
    if (now >= state->nextSweepTime) {
        state->nextSweepTime = now + sweepInterval;
        state->Sweep(now);
    }
    ENetEvent event{};
    const auto waitMs = static_cast<enet_uint32>(patience.count());
    if (enet_host_service(state->host, &event, waitMs) <= 0) return std::nullopt;

    const auto link = static_cast<LinkId>(event.peer - state->host->peers);
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        state->isOutgoing[link] = false;
        return Event{Event::Kind::Closed, link};
    }
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        Bytes packet(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
        return Event{Event::Kind::Packet, link, std::move(packet)};
    }

    // The end that asked for the connection is told no version.
    if (!state->isOutgoing[link] && event.data != wire::version) {
        Drop(link);
        return std::nullopt;
    }
    if (!state->isOutgoing[link] && !state->Admits(link)) {
        state->refusals.Warn(address(link), "Refused a link: its address holds too many", now);
        Drop(link);
        return std::nullopt;
    }
    Configure(*event.peer);
    return Event{Event::Kind::Opened, link};
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace gorath
