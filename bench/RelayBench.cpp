/*
 * Loads a relay running in the background with rooms of two players and reports the calls sent,
 * the calls lost and the 99th percentile of the delay. Crowd seats the players one by one, then
 * Play gives each a turn to send and polls the sockets in between. Each call carries its time of
 * sending, which Note subtracts on receipt. This works because sender and receiver share one
 * process and one clock.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <list>

#include "base/Log.h"
#include "base/text/Format.h"
#include "relay/BackgroundRelay.h"

namespace gorath {
namespace {

// A little above the 14 calls a second that gorath-drive online measures for a room.
constexpr double masterCallsPerSecond = 15;
constexpr double guestCallsPerSecond = 5;
constexpr double clockQueriesPerSecond = 2;
constexpr double runSeconds = 8;
/// Fewer than the relay takes from one address.
constexpr std::size_t playersPerSocket = 50;

/// Many players on a few sockets, each on an address of its own, driven from one thread.
class Crowd {
public:
    explicit Crowd(HostAndPort relay) : relay(std::move(relay)) {}

    /// Adds a player and waits until it is in a room.
    void Seat(const RoomRequest& request, double callsPerSecond) {
        if (players.size() % playersPerSocket == 0) {
            const HostAndPort own{Format("127.0.1.{0}", sockets.size() + 1), 0};
            sockets.emplace_back(playersPerSocket, own);
        }
        Endpoint& socket = sockets.back();
        const Player& player =
            players.emplace_back(Player{&socket, socket.Connect(relay), 1 / callsPerSecond});
        // Both counters run over the whole crowd, so this player is connected, and later seated,
        // when they reach the number of players. Waiting here also means a master's room exists
        // before its guest asks to join.
        const std::size_t goal = players.size();
        while (opened < goal) Listen();
        Send(player, request, Delivery::Reliable);
        while (seated < goal) Listen();
    }

    // Sends for the given time, then listens for up to two seconds more, so that only calls still
    // missing after that count as lost. The wait ends early once there are as many delays as calls
    // sent, which assumes one receipt per call.
    void Play(double seconds) {
        const double start = SteadySeconds();
        for (std::size_t i = 0; i < players.size(); ++i) {
            // Spreads the first sends over one interval instead of a single burst. Of 2000
            // players, number 1000 gets 0.5: at 5 calls a second it first calls after 0.1 seconds,
            // and first queries the clock after 0.25.
            const double stagger = static_cast<double>(i) / static_cast<double>(players.size());
            players[i].nextCall = start + stagger * players[i].callInterval;
            players[i].nextQuery = start + stagger / clockQueriesPerSecond;
        }
        while (SteadySeconds() < start + seconds) {
            for (Player& player : players) TakeTurn(player);
            Listen();
        }
        while (delays.size() < sent && SteadySeconds() < start + seconds + 2) Listen();
    }

    std::size_t sent = 0;
    std::vector<double> delays;

private:
    struct Player {
        Endpoint* socket;
        LinkId link;
        double callInterval;
        double nextCall = 0;
        double nextQuery = 0;
    };

    static void Send(const Player& player, const wire::ClientMessage& message, Delivery delivery) {
        Bytes packet;
        wire::Append(packet, message);
        player.socket->Send(player.link, packet, delivery);
    }

    void TakeTurn(Player& player) {
        const double now = SteadySeconds();
        if (now >= player.nextCall) {
            // Advances from the planned time and not from now, so a late turn is caught up and the
            // average rate holds.
            player.nextCall += player.callInterval;
            // The second argument is the time of sending. Note reads it back as a double at index
            // 1, so its place and type must stay as they are.
            const RoomCall call{
                "RemoteStartAttack", CallTargets::All, {Byte{1}, now, ByteArray{2}}};
            Send(player, RoomRequest(call), Delivery::Reliable);
            ++sent;
        }
        if (now >= player.nextQuery) {
            player.nextQuery += 1 / clockQueriesPerSecond;
            Send(player, wire::ClockQuery{now}, Delivery::Prompt);
        }
    }

    void Listen() {
        for (Endpoint& socket : sockets) {
            // Empties each socket before going on to the next. The packet is read whatever the
            // kind of event.
            while (const auto event = socket.Poll()) {
                if (event->kind == Endpoint::Event::Kind::Opened) ++opened;
                for (const auto& message : wire::ReadRelayPacket(event->packet)) {
                    if (const auto* report = std::get_if<RoomReport>(&message)) Note(*report);
                }
            }
        }
    }

    void Note(const RoomReport& report) {
        if (std::holds_alternative<room_report::RoomJoined>(report)) ++seated;
        if (const auto* received = std::get_if<room_report::CallReceived>(&report)) {
            delays.push_back(SteadySeconds() - std::get<double>(received->call.arguments[1]));
        }
    }

    HostAndPort relay;
    // A list, because each player keeps a pointer to its socket and a vector would move the
    // sockets as it grows.
    std::list<Endpoint> sockets;
    std::vector<Player> players;
    std::size_t opened = 0;
    std::size_t seated = 0;
};

/// That many rooms on one relay; the delay runs from one peer's send to the other's receipt.
void RelayRooms(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Warning);
    const relay::BackgroundRelay relay;
    Crowd crowd(relay.address());
    for (int room = 0; room < state.range(); ++room) {
        // The master comes first, as the guest can only join a room that is already there.
        crowd.Seat(room_request::CreateRoom{{"Bench"}, 2}, masterCallsPerSecond);
        crowd.Seat(room_request::JoinRandomRoom{{"Bench"}, "", 2}, guestCallsPerSecond);
    }
    // Registered with a single iteration, so the totals below cover one run. At 1000 rooms that is
    // 20 calls a second per room for 8 seconds, about 160000 calls.
    for (auto _ : state) crowd.Play(runSeconds);

    std::ranges::sort(crowd.delays);
    state.counters["calls"] = static_cast<double>(crowd.sent);
    state.counters["lost"] = static_cast<double>(crowd.sent - crowd.delays.size());
    // Needs the delays sorted. With 160000 of them it takes index 158400, and at() throws if none
    // arrived. The factor turns seconds into milliseconds.
    state.counters["p99Ms"] = 1000 * crowd.delays.at(crowd.delays.size() * 99 / 100);
}
BENCHMARK(RelayRooms)->Name("Relay/Rooms")->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gorath
