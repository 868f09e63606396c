/*
 * Tests the lobby filter by itself, and then a whole relay that is fed packets and a clock by
 * hand, without a network. The fixture is the relay's outlet: requests are encoded as real
 * packets, and whatever the relay sends is decoded into one queue of room reports per link. `Next`
 * reads those queues in order, so a missing, extra or misplaced report fails the test. Time moves
 * only through `Advance`, which makes the limits on silence exact.
 */
#include "relay/Relay.h"

#include <gtest/gtest.h>

#include <set>

#include "relay/LobbyFilter.h"

namespace gorath::relay {
namespace {

using namespace room_report;
using namespace room_request;

const Lobby lobby{"Test", LobbyType::Sql};

TEST(LobbyFilter, ComparesNumbersAndRefusesAllElse) {
    // `C2` holds text and `C9` is absent, so comparing either with a number is false, even with
    // `!=`. That differs from an empty expectation, which means that the filter was refused as a
    // whole.
    const std::vector<RoomProperty> room{{"C0", 12.5f}, {"C1", -7}, {"C2", std::string("1")}};
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"", true},
        {"C0 >= -1E+07 AND C0 <= 12.5 AND C1 = -7", true},
        {"C0 > 12.5", false},
        {"C0 < 13 AND C1 != -7", false},
        {"C2 = 1", false},
        {"C9 != 1", false},
        {"C0 = 1 OR C1 = -7", {}},
        {"C1 = -7; DROP TABLE rooms", {}},
        {"1 = 1", {}},
        {"C0 = C0", {}},
        {"C0 != nan", {}},
        {"C1 = -7 AND ", {}},
    };
    for (const auto& [text, expected] : cases) {
        const auto filter = LobbyFilter::Parse(text);
        EXPECT_EQ(filter ? std::optional(filter->Passes(room)) : std::nullopt, expected) << text;
    }
}

class RelayTest : public testing::Test, Relay::Outlet {
protected:
    RelayTest() {
        // Links 0 to 7 are open from time zero, so those a test leaves unused count as silent once
        // it advances the clock far enough.
        for (LinkId link = 0; link < 8; ++link) relay.OnOpened(link);
    }

    static Bytes Packed(const wire::ClientMessage& message) {
        Bytes packet;
        wire::Append(packet, message);
        return packet;
    }

    void Ask(LinkId link, const RoomRequest& request) { relay.OnPacket(link, Packed(request)); }

    /// Links from 0 on, anew.
    void Reopen(LinkId count) {
        for (LinkId link = 0; link < count; ++link) {
            relay.OnOpened(link);
            heard[link].clear();
        }
    }

    // The guest searches with an empty filter and takes any room that fits, so no other open room
    // for two may exist in the lobby when this is called.
    void Pair(LinkId master, LinkId guest) {
        Ask(master, CreateRoom{lobby, 2});
        Ask(guest, JoinRandomRoom{lobby, "", 2});
        heard[master].clear();
        heard[guest].clear();
    }

    /// The oldest unread report to that link, which must be a `Report`.
    template <class Report>
    Report Next(LinkId link) {
        // `at` throws on an empty queue and `get` on another type of report, so a bare call of
        // `Next` is a check too.
        const Report report = std::get<Report>(heard[link].at(0));
        heard[link].pop_front();
        return report;
    }

    std::map<LinkId, std::deque<RoomReport>> heard;
    std::set<LinkId> dropped;
    std::map<LinkId, std::size_t> backlogs;
    // Declared after the containers that its calls into the outlet use, so they are built before
    // it and destroyed after it.
    Relay relay{*this};

private:
    void Send(LinkId link, ByteView packet, Delivery) override {
        for (auto& message : wire::ReadRelayPacket(packet)) {
            // One packet can carry several messages; those that are not room reports are skipped
            // and never reach `heard`.
            if (const auto* report = std::get_if<RoomReport>(&message))
                heard[link].push_back(*report);
        }
    }
    // Only recorded, without closing the link in return, and a link dropped twice counts once.
    void Drop(LinkId link) override { dropped.insert(link); }
    std::size_t backlog(LinkId link) const override {
        return backlogs.contains(link) ? backlogs.at(link) : 0;
    }
};

TEST_F(RelayTest, ASearchFindsOnlyOpenRoomsThatFit) {
    Ask(0, CreateRoom{lobby, 2, {{"C0", 5}}});
    // Each search misses for one reason: another value, a filter that is refused, a room size of 3
    // instead of 2, and another lobby name.
    for (const JoinRandomRoom& miss : std::vector<JoinRandomRoom>{{lobby, "C0 = 6", 2},
                                                                  {lobby, "C0 = 5 OR 1", 2},
                                                                  {lobby, "", 3},
                                                                  {{"Other", lobby.type}, "", 2}}) {
        Ask(1, miss);
        Next<RandomJoinFailed>(1);
    }
    Ask(1, JoinRandomRoom{lobby, "C0 = 5", 2});
    EXPECT_EQ(Next<RoomJoined>(1).peerCount, 2);
    Ask(2, JoinRandomRoom{lobby, "", 2});
    Next<RandomJoinFailed>(2);

    Ask(0, SetRoomOpen{false});
    // The guest may not undo the master's closing. After it leaves there is a free place, yet the
    // next search still fails.
    Ask(1, SetRoomOpen{true});
    relay.OnClosed(1);
    Ask(2, JoinRandomRoom{lobby, "", 2});
    Next<RandomJoinFailed>(2);
    relay.OnClosed(0);
    EXPECT_EQ(relay.roomCount(), 0u);
}

TEST_F(RelayTest, OfTwoWhoOpenedRoomsAtOnceTheLaterMovesToTheEarlier) {
    // The oldest room of all has another `C0`, which shows that age counts only among rooms that
    // fit.
    Ask(2, CreateRoom{lobby, 2, {{"C0", 6}}});
    Ask(0, CreateRoom{lobby, 2, {{"C0", 5}}});
    Ask(1, CreateRoom{lobby, 2, {{"C0", 5}}});
    Next<RoomJoined>(0);
    Next<RoomJoined>(1);
    // Both look on from their rooms; only the later room's opener finds one.
    Ask(0, JoinRandomRoom{lobby, "C0 = 5", 2});
    Next<RandomJoinFailed>(0);
    Ask(1, JoinRandomRoom{lobby, "C0 = 5", 2});
    const RoomJoined moved = Next<RoomJoined>(1);
    EXPECT_TRUE(moved.peerCount == 2 && moved.masterActorNumber == 1);
    EXPECT_EQ(Next<PeerEntered>(0).actorNumber, 2);
    // Three rooms were opened; link 1's own room ended when its opener moved out.
    EXPECT_EQ(relay.roomCount(), 2u);

    // From a room with others a search is ignored, though an older room would fit.
    Ask(1, JoinRandomRoom{lobby, "", 2});
    Ask(1, RoomCall{"Still"});
    // The call reaches link 0, so link 1 is still in that room, and its empty queue shows that the
    // search was not even answered with a failure.
    EXPECT_EQ(Next<CallReceived>(0).call.name, "Still");
    EXPECT_TRUE(heard[1].empty());
}

TEST_F(RelayTest, CallsAreStampedBufferedAndOutliveAChangeOfMaster) {
    // One value for each kind of argument, chosen to expose a lossy encoding: -70000 does not fit
    // into 16 bits, 1e300 does not fit into a float, and "é" takes more than one byte.
    const CallArguments values{Byte{200},
                               -70000,
                               0.1f,
                               1e300,
                               true,
                               std::string("é"),
                               ByteArray{1, 255},
                               IntArray{-1},
                               MixedArray{2, std::string()}};
    Ask(0, CreateRoom{lobby, 3});
    // Nobody else is in the room and the call is not buffered, so the first call that link 1 hears
    // after joining is "Kept".
    Ask(0, RoomCall{"Lost", CallTargets::All});
    Ask(0, RoomCall{"Kept", CallTargets::AllBuffered, values});
    Ask(1, JoinRandomRoom{lobby, "", 3});
    EXPECT_EQ(Next<RoomJoined>(1).actorNumber, 2);
    const auto kept = Next<CallReceived>(1);
    EXPECT_EQ(kept.call.arguments, values);
    EXPECT_TRUE(kept.sender.isMaster);

    Ask(1, RoomCall{"Reply"});
    Next<RoomJoined>(0);
    // This comes straight after the join report, so the sender's own two calls were not sent back
    // to it.
    EXPECT_EQ(Next<PeerEntered>(0).actorNumber, 2);
    const CallSender guest = Next<CallReceived>(0).sender;
    EXPECT_TRUE(guest.actorNumber == 2 && !guest.isMaster);

    Ask(2, JoinRandomRoom{lobby, "", 3});
    EXPECT_EQ(Next<RoomJoined>(2).actorNumber, 3);
    EXPECT_EQ(Next<CallReceived>(2).call.name, "Kept");
    relay.OnClosed(0);
    EXPECT_EQ(Next<PeerEntered>(1).actorNumber, 3);
    // Actor 2, who has been there longest of those left, becomes the master, and later calls are
    // stamped accordingly.
    EXPECT_EQ(Next<PeerLeft>(1).masterActorNumber, 2);
    Ask(1, RoomCall{"Later"});
    EXPECT_EQ(Next<PeerLeft>(2).masterActorNumber, 2);
    const auto later = Next<CallReceived>(2);
    EXPECT_TRUE(later.call.name == "Later" && later.sender.isMaster);
}

TEST_F(RelayTest, ARoomOnceFullOrLeftByItsMasterTakesNobodyMore) {
    struct Case {
        int maxPlayers;
        LinkId leaving;
        bool isStillOpen;
    };
    // Link 0 opens the room and link 1 joins it; one leaves, the other tries to reopen it.
    for (const auto& [maxPlayers, leaving, isStillOpen] :
         {Case{2, 0, false}, Case{2, 1, false}, Case{3, 0, false}, Case{3, 1, true}}) {
        Reopen(3);
        Ask(0, CreateRoom{lobby, maxPlayers});
        Ask(1, JoinRandomRoom{lobby, "", maxPlayers});
        Ask(1, SetRoomOpen{false});
        relay.OnClosed(leaving);
        // With links 0 and 1, this is the one that stayed.
        Ask(1 - leaving, SetRoomOpen{true});
        Ask(2, JoinRandomRoom{lobby, "", maxPlayers});
        EXPECT_EQ(std::holds_alternative<RoomJoined>(heard[2].at(0)), isStillOpen)
            << maxPlayers << " " << leaving;
    }

    // Only its master may close a room that is not yet full, and open it again.
    Reopen(3);
    Ask(0, CreateRoom{lobby, 2});
    Ask(0, SetRoomOpen{false});
    Ask(1, JoinRandomRoom{lobby, "", 2});
    Next<RandomJoinFailed>(1);
    Ask(0, SetRoomOpen{true});
    Ask(1, JoinRandomRoom{lobby, "", 2});
    EXPECT_EQ(Next<RoomJoined>(1).peerCount, 2);
}

TEST_F(RelayTest, AHostThatFallsSilentLeavesItsGuestInAClosedRoom) {
    Pair(0, 1);
    Ask(2, CreateRoom{lobby, 2});
    const Bytes query = Packed(wire::ClockQuery{0});
    for (double time = 1; time <= 11; ++time) {
        relay.Advance(time);
        // A clock query is enough to count as alive. Links 1 and 2 send one every second, while
        // link 0 and the unused links stay silent and are dropped by second 11.
        for (const LinkId link : {1, 2}) relay.OnPacket(link, query);
    }
    EXPECT_EQ(dropped, (std::set<LinkId>{0, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Next<PeerLeft>(1).masterActorNumber, 2);
    // The other room's opener looks for an older room, as it does every second, and finds none.
    Ask(2, JoinRandomRoom{lobby, "", 2});
    // Link 1's room has a free place again, but it closed when its master left, so it does not
    // count as the older room.
    EXPECT_TRUE(std::holds_alternative<RandomJoinFailed>(heard[2].back()));
}

TEST_F(RelayTest, AClientOutsideARoomIsLetGoWhateverItSends) {
    // 0 and 1 meet, 2 opens a room, 3 keeps searching, 4 connects later; all query the clock.
    Pair(0, 1);
    Ask(2, CreateRoom{lobby, 2, {{"C0", 1}}});
    const Bytes query = Packed(wire::ClockQuery{0});
    // Steps of 0.5 are exact in a double, so the comparisons with 5 and 10.5 do hit.
    for (double time = 0.5; time <= 18; time += 0.5) {
        relay.Advance(time);
        if (time == 5) relay.OnOpened(4);
        for (const LinkId link : {0, 1, 2, 3, 4}) relay.OnPacket(link, query);
        // No room has `C0` at 2, so link 3 stays outside however often it asks, and is dropped by
        // 10.5. Link 4, opened at 5, is still there at that moment and goes later. Link 2 waits
        // alone but inside a room, so it stays.
        Ask(3, JoinRandomRoom{lobby, "C0 = 2", 2});
        if (time == 10.5) EXPECT_EQ(dropped, (std::set<LinkId>{3, 5, 6, 7}));
    }
    EXPECT_EQ(dropped, (std::set<LinkId>{3, 4, 5, 6, 7}));
    EXPECT_EQ(relay.roomCount(), 2u);
}

TEST_F(RelayTest, AnAbuserIsDroppedAndOtherRoomsGoOn) {
    const auto sized = [](CallTargets targets, std::size_t bytes) {
        return Packed(RoomCall{"Big", targets, {ByteArray(bytes)}});
    };
    Bytes cut = Packed(RoomCall{"Cut"});
    cut.pop_back();
    // Each packet comes with the number of times it is sent, all at the same moment since the
    // clock stands still. One call of 20,000 bytes is too much by itself; 10,000 bytes are too
    // much only when repeated, and sooner if buffered: 4 times instead of 30. Small calls are
    // limited by their number.
    const std::pair<Bytes, int> abuses[] = {
        {cut, 1},
        {{0, 3, 0xff, 0xff, 0xff, 0xff, 0x0f}, 1},
        {{9}, 1},
        {sized(CallTargets::All, 20'000), 1},
        {sized(CallTargets::All, 10'000), 30},
        {sized(CallTargets::AllBuffered, 10'000), 4},
        {Packed(RoomCall{"Tick"}), 6000},
    };
    Pair(0, 1);
    for (const auto& [packet, count] : abuses) {
        relay.OnOpened(2);
        relay.OnOpened(3);
        Pair(2, 3);
        // Cleared after the pairing, so the set must hold link 3 alone: neither its partner nor
        // the other room may suffer.
        dropped.clear();
        for (int i = 0; i < count; ++i) relay.OnPacket(3, packet);

        EXPECT_EQ(dropped, std::set<LinkId>{3});
        EXPECT_TRUE(std::holds_alternative<PeerLeft>(heard[2].back()));
        Ask(0, RoomCall{"Fine"});
        EXPECT_EQ(Next<CallReceived>(1).call.name, "Fine");
    }
}

TEST_F(RelayTest, TheSilentAndTheDeafAreDropped) {
    Pair(0, 1);
    backlogs[2] = 100'000'000;
    // Link 2 goes for its unsent backlog at second 9, when the links that are merely silent are
    // still allowed to stay.
    relay.Advance(9);
    EXPECT_EQ(dropped, std::set<LinkId>{2});
    Ask(1, RoomCall{"Alive"});
    // Link 1 last spoke at second 9, two seconds ago. The others have been silent for all 11 and
    // are dropped, link 0 among them, which link 1 hears as actor 1 leaving.
    relay.Advance(11);
    EXPECT_EQ(relay.links(), std::vector<LinkId>{1});
    EXPECT_EQ(Next<PeerLeft>(1).actorNumber, 1);
}

}  // namespace
}  // namespace gorath::relay
