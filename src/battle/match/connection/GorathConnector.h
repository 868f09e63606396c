#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/reflect/Enum.h"
#include "battle/match/players/PlayerGameSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Task.h"
#include "foundation/singletons/Monoton.h"

namespace gorath {

/// The menus' way into a match, one for the whole run. It finds a room by rating, or makes an
/// offline one, loads the battle scene meanwhile, and starts the session once both are there.
class GorathConnector : public Monoton<GorathConnector> {
public:
    GORATH_NAMED_MEMBER_ENUM(GorathConnectorState, ConnectingToLobby, Joining, CreatingRoom,
                             WaitingForOpponent, ReadyToStart, StartingGame, PlayingGame,
                             GamePaused, GameEnded, LeavingRoom);

    // The three ways to begin. Each is refused while still connected.
    void InitOnlinePlay(const PlayerGameSettings& local, bool autoStart);
    void InitOfflinePlay(const PlayerGameSettings& local, const PlayerGameSettings& remote);
    /// The tutorial's rules choose heroes and decks; `local` gives the human's name, resources,
    /// ancient unit and skills, and the computer shares its health and mana.
    void InitTutorialMatch(int tutorialMatchID, const PlayerGameSettings& local);
    /// The same, with the human's values given one by one.
    void InitTutorialMatch(int tutorialMatchID, std::string username, std::string countryID,
                           int gorathSkinID, int startingHealth, int maxMana, int numManaBundles,
                           int maxManaBundles, int numGorathPowers, int maxGorathPowers,
                           int ancientUnit, std::vector<int> skillPoints);

    /// Starts the match if the room is complete, and otherwise a match against the computer.
    void StartGame(bool force);
    void RestartMatch();
    void EndGame(bool forceEndGame);
    void LeaveGame();
    /// Has the session quit once its scene has loaded. `callback` does not wait for the quit.
    void CleanUp(Action<> callback);
    /// The opponent has not announced itself, and sits silent in the room or has left it: leaves
    /// the room and searches again for as long as the menus search, then plays the computer, as
    /// when nobody is found.
    void LeaveSilentRoom();
    /// The opponent has announced itself but has not reported ready or, being the master, has not
    /// started the match in time: leaves the room and searches again, as for a silent opponent.
    void LeaveStalledRoom();
    void ThrowStatus(std::string status, bool error = false);

    bool isConnected() const;

    Event<> OnReadyToStart;
    Event<> OnLeaveRoom;
    Event<> OnDisconnect;
    Event<> OnOpponentDisconected;
    Event<> OnConnectionFailed;
    Event<const std::string&> OnStatus;
    Event<const std::string&> OnError;
    Event<> OnGameEnded;

    GorathConnectorState state = GorathConnectorState::ConnectingToLobby;
    std::string currentStatus;
    /// Seconds from the start of the room search to the accepted start; -1 until then.
    float lastMatchmakingTime = -1;

private:
    void Awake() override;
    void OnDestroy() override;

    void Prepare(const PlayerGameSettings& local, std::optional<PlayerGameSettings> remote,
                 int tutorialMatchID);
    void JoinOrCreateRoom();
    void CompleteRoom();
    void FallBackToComputer();
    bool IsLoadingScene() const;
    Task CoStartGame();
    Task CoLookForOlderRoom();
    Task CoCleanUp(Action<> callback);
    Task CoSearchAgain();
    void LeaveAndSearchAgain(std::string status);

    void OnJoinedLobby();
    void OnJoinLobbyFailed();
    void OnRandomJoinFailed();
    void OnJoinedRoom();
    void OnPeerEntered(int actorNumber);
    void OnPeerLeft(int actorNumber);
    void OnDisconnected();
    void OnFailedToConnect(std::string_view cause);
    void OnConnectionFail(std::string_view cause);

    PlayerGameSettings localPlayerGameSettings;
    /// None in an online match.
    std::optional<PlayerGameSettings> remotePlayerGameSettings;
    bool autoStartGame = false;
    bool offlineMode = false;
    int tutorialID = -1;
    std::shared_ptr<SceneLoad> levelLoadAsync;
    TaskHandle startTask;
    TaskHandle lookTask;
    TaskHandle searchAgainTask;
    /// Real time. Set when the first silent room is left, and kept, so that every search that
    /// ends with another silent opponent shares it.
    std::optional<double> searchAgainUntil;
    double joinRoomStartTime = 0;
    /// Rating ranges to try, widest last.
    std::vector<float> searchRanges;
    int currentSearchRangeIndex = -1;
};

}  // namespace gorath
