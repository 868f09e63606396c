#pragma once

#include <string>

#include "base/codec/Guid.h"
#include "battle/match/results/PlayerResult.h"
#include "engine/scene/Task.h"
#include "foundation/singletons/NetworkSingleTon.h"

namespace gorath {

class GameSceneController;
class PlayerController;
struct PlayerGameSettings;

/// The messages that frame a match: the players' settings, their ready reports, the scheduled start
/// and the game over.
class GameNetworkController : public NetworkSingleTon<GameNetworkController> {
public:
    void AddPlayer(const PlayerGameSettings& playerGameSettings, const Guid& gameID);
    void ReportReady(int playerID);
    void StartGameSession(double gameStartTime);
    /// `gameStateType` tells how the match ended for that player.
    void HandleGameOver(int playerID, PlayerResult::GameStateType gameStateType);
    /// Whether the match ended here with that player's surrender.
    bool hasSurrendered(int playerID) const { return surrenderedPlayerID == playerID; }

private:
    void Awake() override;

    void RemoteAddPlayer(int playerID, const std::string& username, const std::string& countryID,
                         float matchmakingRating, int gorathID, int gorathSkinID,
                         int startingHealth, int maxMana, int numManaBundles, int maxManaBundles,
                         int numGorathPowers, int maxGorathPowers, const IntArray& units,
                         const IntArray& spells, int ancientUnit, const IntArray& skillPoints,
                         bool isAI, float matchingAIDifficulty, const std::string& aiUsername,
                         const std::string& aiCountryID, int aiMatchmakingRating, int level,
                         int ancientUnitUpgrade, const std::string& gameID, int islandSkinID);
    void RemoteReportReady(int playerID);
    void RemoteStartGameSession(double gameStartTime);
    void RemoteHandleGameOver(int playerID, int gameStateType);

    void EndBattle(PlayerController& winner, PlayerResult::GameStateType outcome);
    void ScheduleEndScreen(const PlayerController& winner, bool opponentSurrendered);
    Task CoShowVictoryScreen(float seconds);

    Ref<GameSceneController> gsc;
    /// Not the session's isGameEnded, which a surrender sets before its message is handled.
    bool isGameOverHandled = false;
    int surrenderedPlayerID = -1;
};

}  // namespace gorath
