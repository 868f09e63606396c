/*
 * Brings a battle up against the computer or a scripted online peer, and steps the world until the
 * session runs. The constructor loads the design data and fills both players' settings, which the
 * start methods pass on, so changes to them have to come earlier. Online, JoinOnlineRoom installs
 * the transport through which AnnounceOpponent sends, so it has to run first; StartOnlineBattle
 * keeps that order. Units, spells and stats then go through the game's own controllers.
 */
#include <stdexcept>
#include <string>

#include "app/GameManager.h"
#include "battle/match/ai/AIController.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/spells/SpellNetworkController.h"
#include "battle/simulation/units/UnitManager.h"
#include "battle/simulation/units/UnitNetworkController.h"
#include "engine/scene/Time.h"
#include "gamedata/StaticDataManager.h"
#include "service/offline/DummyServerAdapter.h"
#include "support/game/BattleTest.h"

namespace gorath {
namespace {

/// Runs an action at the start of every frame.
struct EveryFrame : System {
    // Other phases are ignored, and an unset action is skipped, so the system can exist before
    // anything is assigned to it.
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Begin && action) action();
    }

    Action<> action;
};

// The first match wins. The result refers to the shared record itself, not to a copy, so a test
// that changes it changes the design data.
template <class Record>
Record& Named(const std::vector<std::shared_ptr<Record>>& records, std::string_view name) {
    for (const std::shared_ptr<Record>& record : records) {
        if (record->referenceName == name) return *record;
    }
    throw std::invalid_argument("The design data has no " + std::string(name));
}

}  // namespace

BattleTest::BattleTest() {
    StaticDataManager::instance()->Init(StaticDataManager::ReadBuiltIn());
    GameManager::PlayerProfile().SetServer(std::make_shared<DummyServerAdapter>());
    // No need to sit through the intro.
    tuning().gameStartTime = 0;
    tuning().specialOrbShowTime = 0;

    const GorathData& hero = *InterfaceStaticData::GetAllGorathData(false).front();
    localSettings = PlayerGameSettings();
    localSettings.username = "Local";
    localSettings.countryID = "US";
    localSettings.gorathID = hero.ID;
    localSettings.startingHealth = 50;
    localSettings.maxMana = 10;
    localSettings.numManaBundles = 2;
    localSettings.maxManaBundles = 2;
    localSettings.numGorathPowers = 2;
    localSettings.maxGorathPowers = 2;
    localSettings.units = hero.GetAllowedOrbIDs(OrbType::Unit);
    localSettings.spells = hero.GetAllowedOrbIDs(OrbType::Spell);
    localSettings.ancientUnit = -1;
    // The remote side starts as a copy with the same hero and deck; later changes to
    // `localSettings` do not reach it.
    remoteSettings = localSettings;
    remoteSettings.username = "Remote";
}

void BattleTest::StartBattle() {
    remoteSettings.ActivateAI();
    connector().InitOfflinePlay(localSettings, remoteSettings);
    if (!StepUntil([] { return PlayerManager::GetAIPlayer(); }))
        throw std::runtime_error("The scene did not load");
    // The computer is put to sleep as soon as its player exists, before the frames that
    // AwaitBattle steps, so it gets no turn during the start.
    remote().aiController->nextActivationTime = UnitController::never;
    AwaitBattle();
}

void BattleTest::WakeComputer() {
    // Zero replaces the `never` that StartBattle set, so no wait is left.
    remote().aiController->nextActivationTime = 0;
}

ScriptedTransport& BattleTest::JoinOnlineRoom(bool asMaster) {
    service = &ScriptedTransport::Install();
    opponent = {remoteID, !asMaster};
    // Each frame the transport's clock is set to the world's, and the opponent's heartbeat goes
    // out once two peers are in the room. Clearing `isOpponentBeating` makes the opponent fall
    // silent.
    World::Get<EveryFrame>().action = [this] {
        service->clock = Time::realtimeSinceStartup();
        if (isOpponentBeating && RoomClient::instance().peerCount() == 2)
            service->ReportCall(opponent, calls::ImAlive, 0);
    };

    // The connector starts before the lobby and then the room are reported. The second value of
    // RoomJoined is the master: 1 when `asMaster`, otherwise 2.
    connector().InitOnlinePlay(localSettings, true);
    service->Report(room_report::LobbyJoined{});
    service->Report(room_report::RoomJoined{localID, asMaster ? localID : remoteID, 2});
    if (!StepUntil(PlayerManager::GetLocalPlayer))
        throw std::runtime_error("The scene did not load");
    return *service;
}

void BattleTest::AnnounceOpponent(const PlayerGameSettings& s, const std::string& matchID) {
    service->ReportCall(opponent, calls::AddPlayer, remoteID, s.username, s.countryID,
                        s.matchmakingRating, s.gorathID, s.gorathSkinID, s.startingHealth,
                        s.maxMana, s.numManaBundles, s.maxManaBundles, s.numGorathPowers,
                        s.maxGorathPowers, s.units, s.spells, s.ancientUnit, s.skillPoints, s.isAI,
                        s.matchingAIDifficulty, s.aiUsername, s.aiCountryID, s.aiMatchmakingRating,
                        s.Level, s.ancientUnitUpgrade, matchID, s.islandSkinID);
}

ScriptedTransport& BattleTest::StartOnlineBattle(bool asMaster) {
    JoinOnlineRoom(asMaster);
    // The peer sends a new match ID only when it is the master; otherwise the ID is empty.
    AnnounceOpponent(remoteSettings, (asMaster ? Guid::Empty : Guid::NewGuid()).ToString());
    service->ReportCall(opponent, calls::ReportReady, remoteID);
    if (!StepUntil([] { return local().isReady; }))
        throw std::runtime_error("The battlefield was not built");
    // A master peer sends the start, and only after the local player is ready. When the local
    // player is master, no start is scripted.
    if (!asMaster)
        service->ReportCall(opponent, calls::StartGameSession, TimeManager::networkTime());
    AwaitBattle();
    return *service;
}

void BattleTest::AwaitBattle() {
    // Allows 30 stepped seconds, about 1500 frames of 0.02, instead of the usual 10.
    if (!StepUntil([] { return session().isInSession; }, 30))
        throw std::runtime_error("The battle did not start");
}

UnitController& BattleTest::AddUnit(int playerID, std::string_view kind, int laneID, float laneT) {
    // The spawn is dated back by `unitSpawnTime`, so it counts as over: at network time 10 with a
    // spawn time of 2, the unit is dated 8.
    UnitNetworkController::instance()->AddUnit(playerID, UnitKind(kind).ID, laneID,
                                               TimeManager::networkTime() - tuning().unitSpawnTime,
                                               laneT);
    // Relies on the new unit being the last one in the list.
    return *UnitManager::instance()->allActiveUnits.back();
}

void BattleTest::Cast(int playerID, const SpellData& spell, int laneID) {
    // The spell is only queued here, so the test has to step the world to see its effect.
    SpellNetworkController::instance()->QueueSpell(playerID, spell.ID, laneID,
                                                   TimeManager::networkTime());
}

UnitData& BattleTest::UnitKind(std::string_view name) {
    return Named(InterfaceStaticData::units(), name);
}

SpellData& BattleTest::SpellNamed(std::string_view name) {
    return Named(InterfaceStaticData::spells(), name);
}

PlayerController& BattleTest::local() {
    return *PlayerManager::GetLocalPlayer();
}

PlayerController& BattleTest::remote() {
    return *PlayerManager::GetRemotePlayer();
}

int BattleTest::Stat(const PlayerController& player, PlayerStatType statType) {
    return player.stats->GetStatValue(statType);
}

void BattleTest::SetStat(const PlayerController& player, PlayerStatType statType, int value) {
    // The value goes before the stat type here, the reverse of this method's own parameters.
    PlayerNetworkController::instance()->SetStatValue(player.playerID(), value, statType,
                                                      PlayerNetworkController::noLane, true);
}

}  // namespace gorath
