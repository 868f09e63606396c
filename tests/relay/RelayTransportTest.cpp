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

TEST(RelayTransport, TwoClientsMeetTalkAndPart) {
    std::optional<relay::BackgroundRelay> relay(std::in_place);
    RelayTransport host(relay->address());
    RelayTransport guest({"localhost", relay->address().port});
    host.Connect();
    guest.Connect();
    Await<LobbyJoined>(host);
    host.Send(room_request::CreateRoom{{"L"}, 2});
    Await<RoomJoined>(host);
    Await<LobbyJoined>(guest);
    guest.Send(room_request::JoinRandomRoom{{"L"}, "", 2});
    Await<RoomJoined>(guest);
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
        const relay::BackgroundRelay relay;
        std::list<relay::ConnectionFlood> floods;
        for (int i = 0; i < addresses; ++i) {
            floods.emplace_back(relay.address(), Format("127.0.0.{0}", 2 + i), requestsEach,
                                0.1 / addresses);
        }
        RelayTransport host(relay.address());
        RelayTransport guest(relay.address());
        host.Connect();
        guest.Connect();
        Await<LobbyJoined>(host);
        host.Send(room_request::CreateRoom{{"L"}, 2});
        Await<RoomJoined>(host);
        Await<LobbyJoined>(guest);
        guest.Send(room_request::JoinRandomRoom{{"L"}, "", 2});
        EXPECT_EQ(Await<RoomJoined>(guest).peerCount, 2) << addresses;
        Await<PeerEntered>(host);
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
