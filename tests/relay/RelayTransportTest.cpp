#include "engine/room/RelayTransport.h"

#include <gtest/gtest.h>

#include <list>

#include "base/text/Format.h"
#include "relay/BackgroundRelay.h"
#include "relay/ConnectionFlood.h"
#include "relay/HostileClients.h"

namespace gorath {
namespace {

using namespace room_report;

/// The next report, which must be a `Report`.
template <class Report>
Report Await(RoomTransport& transport) {
    for (const double end = SteadySeconds() + 20; SteadySeconds() < end;) {
        transport.Service();
        if (const auto report = transport.Receive()) return std::get<Report>(*report);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    throw std::runtime_error("no report");
}

/// Two players meet in a room of their own: the host opens it, the guest joins it, and the host
/// hears the guest come in.
void ExpectTwoPlayersMeet(RoomTransport& host, RoomTransport& guest) {
    host.Connect();
    guest.Connect();
    Await<LobbyJoined>(host);
    host.Send(room_request::CreateRoom{{"L"}, 2});
    Await<RoomJoined>(host);
    Await<LobbyJoined>(guest);
    guest.Send(room_request::JoinRandomRoom{{"L"}, "", 2});
    EXPECT_EQ(Await<RoomJoined>(guest).peerCount, 2);
    Await<PeerEntered>(host);
}

TEST(RelayTransport, TwoClientsMeetTalkAndPart) {
    std::optional<relay::BackgroundRelay> relay(std::in_place);
    RelayTransport host(relay->address());
    RelayTransport guest({"localhost", relay->address().port});
    ExpectTwoPlayersMeet(host, guest);
    EXPECT_NEAR(host.serverTime(), guest.serverTime(), 1.0);

    // All that was sent before a disconnect arrives, in order, though the sender is not serviced.
    for (int i = 0; i < 500; ++i) host.Send(RoomCall{"Count", CallTargets::All, {i}});
    host.Disconnect();
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(Await<CallReceived>(guest).call.arguments, CallArguments{i});
    EXPECT_EQ(Await<PeerLeft>(guest).masterActorNumber, 2);

    relay.reset();
    EXPECT_EQ(Await<ConnectionLost>(guest).cause, DisconnectCause::ClosedByServer);
}

TEST(RelayTransport, HonestPlayersMeetThroughAFloodOfUnansweredConnectionRequests) {
    struct Case {
        int addresses;
        std::size_t requestsEach;
    };
    // More requests than the relay has links: from one address, and from many at once.
    for (const auto& [addresses, requestsEach] : {Case{1, 4100}, Case{70, 60}}) {
        SCOPED_TRACE(addresses);
        const relay::BackgroundRelay relay;
        std::list<relay::ConnectionFlood> floods;
        for (int i = 0; i < addresses; ++i) {
            floods.emplace_back(relay.address(), Format("127.0.0.{0}", 2 + i), requestsEach,
                                0.1 / addresses);
        }
        RelayTransport host(relay.address());
        RelayTransport guest(relay.address());
        ExpectTwoPlayersMeet(host, guest);
        guest.Send(RoomCall{"Hello"});
        EXPECT_EQ(Await<CallReceived>(host).call.name, "Hello") << addresses;
    }
}

TEST(RelayTransport, HonestPlayersMeetWhileAFewDozenAddressesHoldAllTheLinksTheyCan) {
    const relay::BackgroundRelay relay;
    std::vector<std::string> addresses;
    for (int i = 0; i < 72; ++i) addresses.push_back(Format("127.0.1.{0}", 2 + i));
    // More than the relay's links, each finished and kept alive.
    relay::LinkHoard hoard(relay.address(), addresses, 64, 3);
    std::jthread holding([&](const std::stop_token& stop) { hoard.Run(60, stop); });
    // Long enough for every link to be asked for, answered, and asked for again once refused.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_GT(hoard.endedLinks(), 1000u);

    RelayTransport host(relay.address());
    RelayTransport guest(relay.address());
    ExpectTwoPlayersMeet(host, guest);
}

/// A player that searches as the game does, on a link of its own: it joins a room or opens one and
/// looks on from there for an older one; once the room is full it says its name, and it leaves a
/// room whose other member has not said one within a second, or left before saying it, to search
/// again.
class HonestPlayer {
public:
    HonestPlayer(const HostAndPort& relay, std::string name)
        : transport(relay), name(std::move(name)) {}

    void Start() { transport.Connect(); }

    void Step() {
        transport.Service();
        const double now = SteadySeconds();
        while (const std::optional<RoomReport> report = transport.Receive()) Handle(*report, now);
        if (peers == 1 && now >= nextLook) {
            nextLook = now + lookInterval;
            transport.Send(room_request::JoinRandomRoom{lobby, "", 2});
        }
        if (peers == 2 && met.empty() && now > fullSince + patience) SearchAgain();
    }

    /// The name of the one it met.
    std::string met;
    int roomsLeft = 0;

private:
    static constexpr double lookInterval = 0.2;
    static constexpr double patience = 1;

    void Handle(const RoomReport& report, double now) {
        if (std::holds_alternative<LobbyJoined>(report))
            transport.Send(room_request::JoinRandomRoom{lobby, "", 2});
        if (std::holds_alternative<RandomJoinFailed>(report) && peers == 0)
            transport.Send(room_request::CreateRoom{lobby, 2});
        if (const auto* joined = std::get_if<RoomJoined>(&report)) {
            peers = joined->peerCount;
            nextLook = now + lookInterval;
        }
        if (std::holds_alternative<PeerEntered>(report)) ++peers;
        if ((std::holds_alternative<RoomJoined>(report) ||
             std::holds_alternative<PeerEntered>(report)) &&
            peers == 2) {
            fullSince = now;
            transport.Send(RoomCall{"Name", CallTargets::AllBuffered, {name}});
        }
        if (std::holds_alternative<PeerLeft>(report) && met.empty()) SearchAgain();
        if (const auto* call = std::get_if<CallReceived>(&report))
            met = std::get<std::string>(call->call.arguments.at(0));
    }

    void SearchAgain() {
        ++roomsLeft;
        peers = 0;
        transport.Disconnect();
        transport.Connect();
    }

    inline static const Lobby lobby{"Gorath Lobby", LobbyType::Sql};
    RelayTransport transport;
    std::string name;
    int peers = 0;
    double fullSince = 0;
    double nextLook = 0;
};

TEST(RelayTransport, HonestPlayersMeetPastRoomsThatStaySilent) {
    enum class Attack { SilentOpponents, AbandonedRoom };
    for (const Attack attack : {Attack::SilentOpponents, Attack::AbandonedRoom}) {
        const relay::BackgroundRelay relay;
        const Lobby lobby{"Gorath Lobby", LobbyType::Sql};
        // Four links that join every waiting room as soon as it opens, or a room that was opened
        // before anyone searched and is then left silent.
        relay::SilentOpponents silent(relay.address(), "127.0.0.4", lobby, 4);
        std::jthread attacking;
        if (attack == Attack::SilentOpponents) {
            attacking = std::jthread([&](const std::stop_token& stop) { silent.Run(30, stop); });
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        } else {
            relay::AbandonedRoom abandoned(relay.address(), "127.0.0.3", {lobby, 2});
            ASSERT_TRUE(abandoned.Open(5));
        }

        // The second starts later, so that each of the two is caught on its own.
        HonestPlayer first(relay.address(), "first");
        HonestPlayer second(relay.address(), "second");
        first.Start();
        const double start = SteadySeconds();
        bool isSecondStarted = false;
        while (SteadySeconds() < start + 15 && (first.met.empty() || second.met.empty())) {
            if (!isSecondStarted && SteadySeconds() > start + 0.5) {
                second.Start();
                isSecondStarted = true;
            }
            first.Step();
            second.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const int which = static_cast<int>(attack);
        EXPECT_EQ(first.met, "second") << which;
        EXPECT_EQ(second.met, "first") << which;
        EXPECT_GE(first.roomsLeft + second.roomsLeft, attack == Attack::SilentOpponents ? 2 : 1)
            << which;
    }
}

TEST(RelayTransport, AnUnreachableRelayIsReported) {
    const HostAndPort deserted = relay::BackgroundRelay().address();
    RelayTransport transport(deserted);
    transport.Connect();
    EXPECT_EQ(Await<ConnectFailed>(transport).cause, DisconnectCause::Unreachable);
}

TEST(RelayClock, TrustsTheQuickestTripAndNeverJumps) {
    RelayClock clock;
    clock.AddSample(0, 100.4, 0.4);
    const double before = clock.TimeAt(1.02);
    clock.AddSample(1, 101.01, 1.02);
    EXPECT_DOUBLE_EQ(clock.TimeAt(1.02), before);

    clock.AddSample(2, 102.01, 5);
    EXPECT_NEAR(clock.TimeAt(20), 120, 1e-9);
    EXPECT_DOUBLE_EQ(clock.roundTrip(), 0.4);
}

}  // namespace
}  // namespace gorath
