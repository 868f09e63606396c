#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/match/connection/GorathConnector.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/players/PlayerStats.h"
#include "battle/simulation/units/UnitController.h"
#include "gamedata/InterfaceStaticData.h"
#include "support/engine/ScriptedTransport.h"
#include "support/engine/WorldTest.h"

namespace gorath {

/// A match in the real battle scene, on a private copy of the shipped design data.
///
/// Change `localSettings`, `remoteSettings` or the design data first, then start. Nobody plays
/// unless the test does: the computer opponent sits still until WakeComputer.
class BattleTest : public WorldTest {
protected:
    static constexpr int localID = 1;
    static constexpr int remoteID = 2;

    BattleTest();

    /// Plays offline up to the first frame of the battle.
    void StartBattle();
    /// The same against a scripted peer, which is returned. Its heartbeats are seen to.
    ScriptedTransport& StartOnlineBattle(bool asMaster);
    /// The first half of that: finds the room and loads, up to the opponent's announcement.
    ScriptedTransport& JoinOnlineRoom(bool asMaster);
    /// Has the scripted peer send its player's settings.
    void AnnounceOpponent(const PlayerGameSettings& settings, const std::string& matchID);
    void WakeComputer();

    /// Puts a unit of that kind into play, free to act at once.
    UnitController& AddUnit(int playerID, std::string_view kind, int laneID, float laneT);
    /// Casts without an orb. It strikes `minimumSpellCastTime` later.
    void Cast(int playerID, const SpellData& spell, int laneID);

    /// Design records by reference name; they throw when there is none.
    static UnitData& UnitKind(std::string_view name);
    static SpellData& SpellNamed(std::string_view name);
    static CoreGameSettingsData& tuning() { return *InterfaceStaticData::gameSettings(); }

    static GameSceneController& session() { return *GameSceneController::instance(); }
    static GorathConnector& connector() { return *GorathConnector::instance(); }
    static PlayerController& local();
    static PlayerController& remote();
    static int Stat(const PlayerController& player, PlayerStatType statType);
    static void SetStat(const PlayerController& player, PlayerStatType statType, int value);

    /// The first hero with its whole deck, 50 health, 10 mana and two charges of each kind.
    PlayerGameSettings localSettings;
    PlayerGameSettings remoteSettings;

    /// Online only.
    ScriptedTransport* service = nullptr;
    CallSender opponent;
    bool isOpponentBeating = true;

private:
    void AwaitBattle();
};

}  // namespace gorath
