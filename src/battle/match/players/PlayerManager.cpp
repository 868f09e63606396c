/*
 * Holds the players of the running match and finds them by id, by role or as each other's
 * opponent. The lookups go through FirstPlayer, which reads the manager that Awake put in the
 * world's Registry. AddPlayer keeps the rule that the opponent lookup rests on: at most two
 * players, with different ids. The winner's id sits in the Registry beside the manager, so setting
 * and reading it needs no manager. When the match ends, GetGameResults closes both players'
 * records and hands them on together with the battle report.
 */
#include "battle/match/players/PlayerManager.h"

#include <fmt/format.h>
#include <utility>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/results/DataLogger.h"
#include "battle/match/session/GameSceneController.h"
#include "engine/room/RoomClient.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"

namespace gorath {
namespace {

// winnerID reads -999 until the first SetWinnerID.
struct Registry {
    Ref<PlayerManager> instance;
    int winnerID = -999;
};

// Goes through playerList in the order the players were added and gives null when there is no
// manager or no match. Null entries are skipped, so a predicate can take its player by reference.
template <class Predicate>
Ref<PlayerController> FirstPlayer(Predicate matches) {
    const Ref<PlayerManager> manager = PlayerManager::instance();
    if (!manager) return nullptr;
    for (const Ref<PlayerController>& player : manager->playerList) {
        if (player && matches(*player)) return player;
    }
    return nullptr;
}

}  // namespace

GORATH_REGISTER(PlayerManager);

void PlayerManager::Describe(Fields<PlayerManager>& fields) {
    fields.Base<Component>();
    fields.Add("playerPrefab", &PlayerManager::playerPrefab);
}

void PlayerManager::Awake() {
    World::Get<Registry>().instance = this;
}

Ref<PlayerManager> PlayerManager::instance() {
    return World::Get<Registry>().instance;
}

bool PlayerManager::isServer() {
    return RoomClient::instance().isMasterClient();
}

Ref<PlayerController> PlayerManager::FindPlayer(int playerID) {
    return FirstPlayer(
        [&](const PlayerController& player) { return player.playerID() == playerID; });
}

Ref<PlayerController> PlayerManager::GetPlayer(int playerID) {
    const Ref<PlayerController> player = FindPlayer(playerID);
    if (!player) Log::Error(fmt::format("Cannot find player with player ID: {}", playerID));
    return player;
}

Ref<PlayerController> PlayerManager::GetLocalPlayer() {
    return FirstPlayer([](const PlayerController& player) { return player.isLocalPlayer(); });
}

// Until both players are registered this logs an error and gives null, as GetOppositePlayer
// insists on exactly two.
Ref<PlayerController> PlayerManager::GetRemotePlayer() {
    return GetOppositePlayer(GetLocalPlayer());
}

Ref<PlayerController> PlayerManager::GetAIPlayer() {
    return FirstPlayer([](const PlayerController& player) { return player.isAI(); });
}

Ref<PlayerController> PlayerManager::GetOppositePlayer(const PlayerController* player) {
    const std::size_t count = instance()->playerList.size();
    if (count != playersPerMatch) {
        Log::Error(fmt::format(
            "Number of players is: {}. Get Other Player only supports 2 players.", count));
        return nullptr;
    }
    // By id, not by object: a player object that is not (or no longer) registered still finds
    // its opponent.
    const Ref<PlayerController> other = player ? FirstPlayer([&](const PlayerController& each) {
        return each.playerID() != player->playerID();
    })
                                               : nullptr;
    if (!other) Log::Error("Cannot get other player!");
    return other;
}

void PlayerManager::SetWinnerID(int playerID) {
    World::Get<Registry>().winnerID = playerID;
}

int PlayerManager::GetWinnerID() {
    return World::Get<Registry>().winnerID;
}

void PlayerManager::AddPlayer(const PlayerGameSettings& playerGameSettings) {
    const int playerID = playerGameSettings.playerID;
    // A repeated or a third settings message from a peer would leave two players under one id or
    // three in the match, and every opponent lookup would then find nobody for the rest of it.
    if (FindPlayer(playerID)) {
        return Log::Error(fmt::format("Cannot add player {}: that id is taken.", playerID));
    }
    if (playerList.size() >= playersPerMatch) {
        return Log::Error(fmt::format("Cannot add player {}: the match is full.", playerID));
    }
    // Nothing is created until both checks have passed, so a refused message leaves no stray
    // player object in the scene.
    const Ref<PlayerController> player = Instantiate(playerPrefab, transform().get());
    // Init comes before the player joins the list, so a lookup made in the meantime does not find
    // a half-prepared player.
    player->Init(playerGameSettings);
    playerList.push_back(player);
}

// Looks for a player who is not ready and negates the answer. The number of players is not checked
// here, so an empty list counts as ready.
bool PlayerManager::ArePlayersReady() const {
    return !FirstPlayer([](const PlayerController& player) { return !player.isReady; });
}

void PlayerManager::OnGameStart() {
    for (const Ref<PlayerController>& player : playerList) player->OnGameStart();
}

GameResults PlayerManager::GetGameResults(bool isLocalWinner,
                                          PlayerResult::GameStateType gameStateType) {
    BattleReport report = DataLogger::instance()->GetBattleReport(gameStateType);
    const Guid gameID = GameSceneController::instance()->gameID;
    // Copying the shared pointers keeps both records alive after the player objects are gone.
    const std::shared_ptr<PlayerResult> local = GetLocalPlayer()->playerResult;
    const std::shared_ptr<PlayerResult> remote = GetRemotePlayer()->playerResult;
    // Both sides get the same gameStateType, but only the loser takes it. With isLocalWinner false
    // and Surrender, the local record ends as Surrender and the remote one as Win.
    local->GetResults(isLocalWinner, gameStateType);
    remote->GetResults(!isLocalWinner, gameStateType);
    return {gameID, local, remote, std::move(report), isServer()};
}

}  // namespace gorath
