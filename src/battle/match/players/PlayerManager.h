#pragma once

#include <vector>

#include "battle/match/results/GameResults.h"
#include "engine/scene/Component.h"

namespace gorath {

class PlayerController;
struct PlayerGameSettings;

/// The two players of the match, and the one place that tells a peer whether it is the authority.
class PlayerManager : public Component {
public:
    static constexpr std::size_t playersPerMatch = 2;

    static void Describe(Fields<PlayerManager>& fields);

    /// Empty outside the battle scene.
    static Ref<PlayerManager> instance();
    /// Whether this peer is the master client, which decides the battle.
    static bool isServer();

    /// Logs an error for an unknown id; FindPlayer does not.
    static Ref<PlayerController> GetPlayer(int playerID);
    static Ref<PlayerController> FindPlayer(int playerID);
    static Ref<PlayerController> GetLocalPlayer();
    static Ref<PlayerController> GetRemotePlayer();
    static Ref<PlayerController> GetAIPlayer();
    static Ref<PlayerController> GetOppositePlayer(const PlayerController* player);

    static void SetWinnerID(int playerID);
    /// The winner of the last match of this run.
    static int GetWinnerID();

    /// A repeated id or a third player is logged and ignored.
    void AddPlayer(const PlayerGameSettings& playerGameSettings);
    bool ArePlayersReady() const;
    void OnGameInit() {}
    void OnGameStart();
    /// Closes both players' results. `gameStateType` tells how the loser lost.
    GameResults GetGameResults(bool isLocalWinner, PlayerResult::GameStateType gameStateType);

    std::vector<Ref<PlayerController>> playerList;

private:
    void Awake() override;

    Ref<PlayerController> playerPrefab;
};

}  // namespace gorath
