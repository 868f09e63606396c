/*
 * Plays a room against a scripted transport: the tests report what the service would say, step the
 * world so that the client handles it, and look at the calls heard and sent. A counter component
 * sends a further call from inside its handler, which exercises nesting, order and refusal. The
 * cases cover offline play, pausing, disconnecting, a change of master and malformed calls.
 */
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "base/reflect/Fields.h"
#include "engine/room/RoomComponent.h"
#include "engine/scene/Time.h"
#include "support/ExpectedErrors.h"
#include "support/engine/ScriptedTransport.h"

namespace gorath {
namespace {

bool FromMaster(const CallSender& sender, const CallArguments&) {
    return sender.isMaster;
}

// The rule given here is asked about received calls. The handler ignores the float, but a value
// that is not finite still gets the call dropped.
constexpr RemoteCall<Byte, float> count{"RemoteCount", FromMaster};
constexpr CallSender master{1, true};

/// Counts down: each call's handler sends the next.
class Counter : public RoomComponent {
public:
    // Send also runs the handler on this peer, so Count(2) leads on to 1 and 0 without any answer
    // from the service.
    void Count(int from) { Send(count, from, 0); }

    std::vector<int> heard;
    std::vector<bool> wasFromMaster;

private:
    void Awake() override { Handle(count, &Counter::RemoteCount); }

    void RemoteCount(int number, float) {
        // Refusing comes before the number is noted, so a refused call leaves no trace in heard.
        if (number > 9) throw RejectedCall("too many");
        heard.push_back(number);
        // The nested Count(10) is refused by this same handler. The refusal must end inside Send,
        // or the next line would not be reached to note the sender of the outer call.
        if (number == 5) {
            Count(10);
            wasFromMaster.push_back(RoomClient::instance().isCallFromMaster());
        } else if (number > 0) {
            Count(number - 1);
        }
    }
};

class RoomClientTest : public testing::Test {
protected:
    void JoinAsGuest() {
        room.Connect();
        // The client is actor 2, a guest beside the master, actor 1. The report takes effect in
        // the step that follows.
        service.Report(room_report::RoomJoined{2, 1, 2});
        Step();
    }
    void Step() { world.Step(0.02); }

    // Members are built from top to bottom, so the world exists before the counter's object is
    // created in it.
    World world;
    RoomClient& room = RoomClient::instance();
    ScriptedTransport& service = ScriptedTransport::Install();
    Ref<Counter> counter = GameObject::Create("Counter")->AddComponent<Counter>();
};

TEST_F(RoomClientTest, OfflineItIsAloneAndInCharge) {
    room.SetOfflineMode(true);
    room.JoinRandomRoom({});
    EXPECT_TRUE(room.isConnected() && room.isMasterClient());
    EXPECT_EQ(room.actorNumber(), 1);
    EXPECT_EQ(room.peerCount(), 1);

    counter->Count(1);
    EXPECT_EQ(counter->heard, (std::vector{1, 0}));
    // The calls were handled here, and nothing was asked of the transport.
    EXPECT_TRUE(service.requests.empty());
}

TEST_F(RoomClientTest, NestedCallsGoOutAfterTheCallThatCausedThem) {
    JoinAsGuest();
    counter->Count(2);

    std::vector<int> sent;
    for (const RoomCall& call : service.SentCalls(count)) {
        sent.push_back(std::get<Byte>(call.arguments[0]));
    }
    // The handler of 2 sends 1 before it returns. Other peers must still receive the cause before
    // its effect, not 0, 1, 2.
    EXPECT_EQ(sent, (std::vector{2, 1, 0}));
}

TEST_F(RoomClientTest, PausedCallsWaitAndArriveAtTimeScaleZero) {
    JoinAsGuest();
    // Dispatch belongs to the step and not to scaled time: with the scale at zero, pausing alone
    // holds the call back.
    Time::SetTimeScale(0);
    room.SetDispatchPaused(true);
    service.ReportCall(master, count, 0, 0);
    Step();
    EXPECT_TRUE(counter->heard.empty());

    room.SetDispatchPaused(false);
    Step();
    EXPECT_EQ(counter->heard, std::vector{0});
}

TEST_F(RoomClientTest, TheDisconnectReportIsNotHeldBackIntoTheNextRoom) {
    JoinAsGuest();
    int reports = 0;
    room.OnDisconnected.Connect([&] { ++reports; });
    room.Disconnect();
    EXPECT_FALSE(room.isConnected());

    // The next room is entered and paused before the report of the disconnect was handled. It must
    // still come through, and once, although there are two steps.
    room.SetOfflineMode(true);
    room.JoinRandomRoom({});
    room.SetDispatchPaused(true);
    Step();
    Step();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(room.inRoom());
}

TEST_F(RoomClientTest, TheRemainingPeerBecomesMaster) {
    JoinAsGuest();
    EXPECT_FALSE(room.isMasterClient());
    // Actor 1 leaves and actor 2, this client, takes over.
    service.Report(room_report::PeerLeft{1, 2});
    Step();
    EXPECT_TRUE(room.isMasterClient());
    EXPECT_EQ(room.peerCount(), 1);
}

TEST_F(RoomClientTest, BadCallsAreDroppedAndLaterOnesStillArrive) {
    JoinAsGuest();
    ExpectError("Dropped the call");
    // In order: an unknown name, a missing argument, an int where a Byte belongs, a float that is
    // not a number, a number the handler refuses, and a sender who is not master.
    const std::vector<room_report::CallReceived> bad{
        {{"RemoteUnknown", {}, {}}, master},
        {{"RemoteCount", {}, {Byte{0}}}, master},
        {{"RemoteCount", {}, {0, 0.0f}}, master},
        {{"RemoteCount", {}, count.Pack(0, std::numeric_limits<float>::quiet_NaN())}, master},
        {{"RemoteCount", {}, count.Pack(10, 0)}, master},
        {{"RemoteCount", {}, count.Pack(0, 0)}, {3, false}},
    };
    for (const auto& call : bad) service.Report(call);
    service.ReportCall(master, count, 0, 0);
    Step();
    EXPECT_EQ(room.droppedCalls(), std::ssize(bad));
    EXPECT_EQ(counter->heard, std::vector{0});
}

TEST_F(RoomClientTest, ACallRefusedInsideAnotherLeavesTheOuterSenderAlone) {
    JoinAsGuest();
    ExpectError("Dropped the call");
    service.ReportCall(master, count, 5, 0);
    Step();
    EXPECT_EQ(counter->heard, std::vector{5});
    // The refused inner call must put back the outer sender, and once the outer call is done no
    // sender remains.
    EXPECT_EQ(counter->wasFromMaster, std::vector{true});
    EXPECT_FALSE(room.isCallFromMaster());
}

}  // namespace

}  // namespace gorath
