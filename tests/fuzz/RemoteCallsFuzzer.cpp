// Plays a hostile peer into a running match. Each input is a fresh match, so that a finding can be
// replayed: a byte that says who is master, then calls with values of the right types, and frames.

#include <algorithm>
#include <cstring>
#include <tuple>

#include "base/Bytes.h"
#include "base/Log.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/TimeManager.h"
#include "drive/match/ComputerMatch.h"
#include "engine/scene/Time.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/StaticDataManager.h"
#include "tests/support/engine/ScriptedTransport.h"

namespace gorath {
namespace {

using namespace calls;

constexpr int hostileID = 2;
// One byte picks a call or, past the last one, a number of frames; every call must be reachable.
constexpr int choices = 64;
// Strictly less, so that at least one value of the byte is left over to let frames pass.
static_assert(std::tuple_size_v<decltype(everyCall)> < choices, "no choice is left for frames");

/// Turns bytes into values, mostly near those that a real match uses.
class Dice {
public:
    explicit Dice(ByteView bytes) : rest(bytes) {}

    bool isSpent() const { return rest.empty(); }

    // Gives 0 once the bytes have run out, so a call whose values are half rolled can still be
    // completed.
    Byte Next() { return isSpent() ? 0 : std::exchange(rest, rest.subspan(1)).front(); }

    // The first byte decides the kind or size of the value and containers roll their items the
    // same way. After the last byte each roll sees 0, which makes an empty container, so the
    // recursion ends.
    template <class T>
    T Roll() {
        const Byte kind = Next();
        if constexpr (std::is_same_v<T, bool>) {
            return kind & 1;
        } else if constexpr (std::is_arithmetic_v<T>) {
            // 16 of the 256 values take the bits as they come, which brings in extremes and, for
            // floating point, values that are no number.
            if (kind >= 240) return Raw<T>();
            // Doubles are taken as network times around now: 0 is one second ago, 60 is now and
            // 239 is almost three seconds ahead.
            if constexpr (std::is_same_v<T, double>)
                return TimeManager::networkTime() + kind / 60.0 - 1;
            // Below 160 the result is 0 to 3, near the IDs and indices in use. From 160 to 239 it
            // runs from -1 to 38: 160 gives -1 and 199 gives 38. In an unsigned type the -1 wraps
            // round to the largest value.
            return static_cast<T>(kind < 160 ? kind % 4 : kind % 40 - 1);
        } else if constexpr (std::is_same_v<T, RoomScalar>) {
            return kind & 1 ? RoomScalar(Roll<int>()) : RoomScalar(Roll<Byte>());
        } else {
            T items;
            for (int count = kind % 5; count > 0; --count)
                items.push_back(Roll<typename T::value_type>());
            return items;
        }
    }

private:
    template <class T>
    T Raw() {
        std::array<Byte, sizeof(T)> bytes{};
        std::ranges::generate(bytes, [this] { return Next(); });
        return std::bit_cast<T>(bytes);
    }

    ByteView rest;
};

class Match {
public:
    // Takes the match up to the running session, so that the rolled calls meet live state. The
    // order matters: static data, then joining the room, then both players ready, then the start.
    // Each wait steps frames until its condition holds, without a limit, so a step that no longer
    // leads on would hang here.
    explicit Match(bool isHostileMaster) : hostile{hostileID, isHostileMaster} {
        StaticDataManager::instance()->Init(StaticDataManager::ReadBuiltIn());
        InterfaceStaticData::gameSettings()->gameStartTime = 0;
        InterfaceStaticData::gameSettings()->specialOrbShowTime = 0;
        // The hostile player joins below with the same drawn settings as the local one, so its
        // entry into the match is an ordinary one.
        const PlayerGameSettings s = drive::DrawPlayer(0, 50);
        GorathConnector::instance()->InitOnlinePlay(s, true);
        service.Report(room_report::LobbyJoined{});
        service.Report(room_report::RoomJoined{1, isHostileMaster ? hostileID : 1, 2});
        StepUntil(PlayerManager::GetLocalPlayer);
        drive::EngageAutopilot();

        service.ReportCall(hostile, AddPlayer, hostileID, s.username, s.countryID, 0, s.gorathID, 0,
                           s.startingHealth, s.maxMana, 2, 2, 2, 2, s.units, s.spells,
                           s.ancientUnit, s.skillPoints, false, 0, "", "", 0, 0, 0,
                           Guid::Empty.ToString(), 0);
        service.ReportCall(hostile, ReportReady, hostileID);
        StepUntil([] { return PlayerManager::GetLocalPlayer()->isReady; });
        // The start comes from whoever is master. If that is the local player, nothing is sent
        // here and the game has to start the session by itself.
        if (isHostileMaster)
            service.ReportCall(hostile, StartGameSession, TimeManager::networkTime());
        StepUntil([] { return GameSceneController::instance()->isInSession; });
    }

    template <class... Wire>
    void Receive(const RemoteCall<Wire...>& call, [[maybe_unused]] Dice& dice) {
        // Values inside braces are evaluated from left to right, so the same bytes always fill the
        // same parameters and a finding can be replayed.
        RoomCall rolled{std::string(call.name),
                        call.targets,
                        {RoomValue(std::in_place_type<Wire>, dice.Roll<Wire>())...}};
        service.Report(room_report::CallReceived{std::move(rolled), hostile});
    }

    void Step() {
        // The transport's clock is set before the world steps, so calls reported in this frame
        // carry the current time.
        service.clock = Time::realtimeSinceStartup();
        if (RoomClient::instance().peerCount() == 2) service.ReportCall(hostile, ImAlive, 0);
        world.Step(0.1);
    }

private:
    // Checks before it steps, so a condition that already holds costs no frame.
    template <class Condition>
    void StepUntil(Condition condition) {
        while (!condition()) Step();
    }

    // Declared before the transport and the sender, so the world is set up before the transport is
    // installed.
    World world;
    ScriptedTransport& service = ScriptedTransport::Install();
    CallSender hostile;
};

void Play(Dice dice) {
    Match match(dice.Roll<bool>());
    while (!dice.isSpent()) {
        int choice = dice.Next() % choices;
        // Counts down once per call, so the call at the chosen position meets 0 and is sent. With
        // 40 calls, a choice of 3 sends the fourth and ends at -37, so no frame follows and
        // several calls can arrive in one frame. A choice of 40 sends none and ends at 0, which
        // gives one frame; 63 gives 24.
        std::apply(
            [&](const auto*... call) {
                ((choice-- == 0 ? match.Receive(*call, dice) : void()), ...);
            },
            everyCall);
        for (int frames = choice; frames >= 0; --frames) match.Step();
    }
    // Two more seconds of game time, so that effects of the last calls which come later are seen
    // as well.
    for (int frames = 0; frames < 20; ++frames) match.Step();
}

}  // namespace
}  // namespace gorath

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gorath::Log::SetConsoleLevel(std::nullopt);
    gorath::Play(gorath::Dice({data, size}));
    return 0;
}
