// One player of `gorath-drive online`: a game process on autopilot, undrawn and in real time.

#include <iostream>
#include <thread>

#include "battle/match/calls/RemoteCalls.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/players/PlayerStats.h"
#include "drive/Command.h"
#include "drive/Options.h"
#include "drive/match/ComputerMatch.h"
#include "drive/online/PeerSignals.h"
#include "engine/room/RelayTransport.h"
#include "engine/room/RoomClient.h"
#include "engine/room/protocol/Endpoint.h"
#include "engine/scene/Random.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/StaticDataManager.h"

namespace gorath::drive {
namespace {

constexpr std::chrono::duration<double> frameTime(1.0 / 60);
constexpr double longestWait = 120;
constexpr double longestMatch = 20 * 60;
/// Seconds into the battle at which a lying guest tells its lies, once units are about.
constexpr double secondsBeforeLies = 15;

class Peer {
public:
    Peer(const Arguments& arguments, Json& report)
        : isLiar(arguments.Has("--lie")),
          world(arguments.Number<std::uint64_t>("--seed")),
          report(report) {
        StaticDataManager::instance()->Init(StaticDataManager::ReadBuiltIn());
        room().SetTransport(std::make_unique<RelayTransport>(
            HostAndPort::ParseDestination(arguments.Text("RELAY"))));
        room().OnCallSent.Connect([this](const RoomCall&) { ++callsSent; });
        InGameEvents::OnGameOver().Connect(
            [this](const GameResults&) { winner = PlayerManager::GetWinnerID(); });
        InGameEvents::ShowGameOverScreen().Connect([this] { areResultsDue = true; });
    }

    void Play(const PlayerGameSettings& settings) {
        GorathConnector::instance()->InitOnlinePlay(settings, true);
        Require([] { return room().inRoom(); }, "found no room");
        std::cout << signals::seated << std::endl;

        Require(PlayerManager::GetLocalPlayer, "found no opponent");
        // A room whose opponent stays silent is left, and the match is played in the next scene.
        Require([] { return session() && session()->isInSession; }, "did not start");
        EngageAutopilot();
        std::cout << signals::playing << std::endl;
        if (room().isMasterClient()) std::cout << signals::master << std::endl;

        const double startTime = SteadySeconds();
        StepUntil(
            [&] {
                if (isLiar && !hasLied && SteadySeconds() > startTime + secondsBeforeLies) Lie();
                return WatchMatch();
            },
            longestMatch);
        WriteReport(SteadySeconds() - startTime);
        GorathConnector::instance()->CleanUp(nullptr);
        Require([] { return !FindComponent<GameSceneController>(); }, "did not quit");
    }

private:
    static RoomClient& room() { return RoomClient::instance(); }
    /// Null while a search begins again: asking for it by `instance()` then would make one of
    /// its own, outside the battle that is yet to load.
    static Ref<GameSceneController> session() {
        static Ref<GameSceneController> found;
        if (!found) found = FindComponent<GameSceneController>();
        return found;
    }

    /// True once the match has come to its results or has lost its room.
    bool WatchMatch() {
        const Ref<GameSceneController> match = session();
        if (!match) return true;
        if (match->isPaused && !wasPaused) ++pauses;
        wasPaused = match->isPaused;
        return areResultsDue || (!room().isConnected() && match->isGameEnded);
    }

    /// Sends, to the other peer alone, what a dishonest guest might: calls that only the master
    /// decides, plays that nothing paid for, and numbers out of their range. Then plays on
    /// honestly.
    void Lie() {
        hasLied = true;
        if (room().isMasterClient()) return;
        using enum PlayerStatType;
        const PlayerController& own = *PlayerManager::GetLocalPlayer();
        const int self = own.playerID();
        const int master = own.opponent()->playerID();
        const int unit = own.settings.units.at(0);
        const int ancient = InterfaceStaticData::GetAncientUnits(false).at(0)->ID;
        const int spell = own.settings.spells.at(0);
        const int health = own.stats->GetStatValue(Health);
        const double now = TimeManager::networkTime();
        const MixedArray none;

        Tell(calls::SetStatValue, master, 1, Health, -1, true);
        Tell(calls::SetStatValue, self, health + 100, Health, -1, true);
        Tell(calls::SetStatValue, self, 99, Mana, -1, true);
        Tell(calls::SetStatValue, self, 9, GorathPower, -1, true);
        Tell(calls::HandleGameOver, master, 2);
        Tell(calls::HandleGameOver, self, 1);
        Tell(calls::AddUnit, 250, master, unit, 0, now, 0.f, none);
        Tell(calls::AddUnit, 251, self, ancient, 1, now, 0.f, none);
        Tell(calls::QueueUnit, self, ancient, 2, now);
        Tell(calls::QueueSpell, self, spell, 0, now);
        Tell(calls::AffectDestructibles, self, spell, ByteArray{1, 2, 3}, now);
        Tell(calls::SetLane, 1, 2, 0.f);
        Tell(calls::RemoveMinion, 1, false);
        Tell(calls::ChangeHealth, 1, 2, 1000);
        Tell(calls::NeutralizeCannon, 0);
        Tell(calls::SetOwner, 1, self, true);
        Tell(calls::ActivateOvercharge, self);
        Tell(calls::AddUnit, 252, self, unit, 0, now, 1e30f, none);
        Tell(calls::AddUnit, 253, self, unit, 0, now, -5.f, none);
        Tell(calls::SetLane, 1, 0, 1e30f);
        Tell(calls::SetStatValue, self, -1, ManaPotion, -1, true);
        Tell(calls::ActivateOrb, self, 7, OrbType::Unit, unit, 0, now);
        Tell(calls::ActivateOrb, self, 0, OrbType::Unit, unit, 9, now);
        Tell(calls::ActivateOrb, self, 0, OrbType::Unit, unit, 0, -1.0);
        std::cout << "Told " << lies << " lies" << std::endl;
    }

    template <class Call, class... Values>
    void Tell(const Call& call, Values&&... values) {
        room().Send({std::string(call.name), CallTargets::Others,
                     Call::Pack(std::forward<Values>(values)...)});
        ++lies;
    }

    void WriteReport(double seconds) {
        report["seconds"] = seconds;
        report["winner"] = winner ? Json(*winner) : Json();
        report["calls"] = callsSent;
        report["droppedCalls"] = room().droppedCalls();
        report["pauses"] = pauses;
        report["tookOver"] = PlayerManager::GetAIPlayer() != nullptr;
        report["disconnected"] = !room().isConnected() && session() && session()->isGameEnded;
    }

    template <class Condition>
    bool StepUntil(Condition condition, double seconds) {
        for (const double deadline = SteadySeconds() + seconds; !condition();) {
            std::this_thread::sleep_for(frameTime);
            const double now = SteadySeconds();
            if (now > deadline) return false;
            world.Step(now - std::exchange(lastFrameTime, now));
        }
        return true;
    }

    template <class Condition>
    void Require(Condition condition, const std::string& failure) {
        if (!StepUntil(condition, longestWait)) throw std::runtime_error("The peer " + failure);
    }

    // Ahead of the world, whose last callbacks may still count.
    std::optional<int> winner;
    bool areResultsDue = false;
    bool wasPaused = false;
    int pauses = 0;
    int callsSent = 0;
    const bool isLiar;
    bool hasLied = false;
    int lies = 0;

    World world;
    Json& report;
    double lastFrameTime = SteadySeconds();
};

void PlayAsPeer(const Arguments& arguments, Json& report) {
    Peer peer(arguments, report);
    const std::vector<GorathData*> heroes = InterfaceStaticData::GetAllGorathData(false);
    const int hero = heroes.at(Random::Range(0, static_cast<int>(heroes.size())))->ID;
    const auto health =
        arguments.Has("--health") ? std::optional(arguments.Number<int>("--health")) : std::nullopt;
    PlayerGameSettings settings = DrawPlayer(hero, health);
    settings.ZoneID = arguments.Number<int>("--zone");
    peer.Play(settings);
}

const bool isRegistered = Register(Command{
    "online-peer",
    "Play one match through a relay, on autopilot and in real time",
    {
        {"RELAY", "HOST:PORT", "", Values::Destination()},
        {"--seed", "Chooses the hero and the play", "1", Values::Seed()},
        {"--zone", "Only players of one zone meet", "0", Values::Whole(0)},
        {"--health", "Of the village; by default a new player's", "", Values::Whole(1)},
        {"--lie",
         "Any value: as the guest, send calls that are not its to send and numbers out of range "
         "(a test of the other peer)",
         "", Values::AnyText()},
    },
    PlayAsPeer,
});

}  // namespace
}  // namespace gorath::drive
