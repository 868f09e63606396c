#pragma once

#include <string>
#include <string_view>

#include "base/Action.h"
#include "base/codec/Guid.h"
#include "engine/scene/Task.h"
#include "foundation/singletons/Monoton.h"

namespace gorath {

class UITextRefresher;
struct PlayerGameSettings;

/// Runs one match in the battle scene: loads it, starts it on the match clock, pauses it while the
/// link is down, hands a departed opponent to the computer and takes the scene down at the end.
class GameSceneController : public Monoton<GameSceneController> {
public:
    static constexpr int noTutorial = -1;

    static void Describe(Fields<GameSceneController>& fields);

    /// `aiPlayerGameSettings` is null in an online match, where the opponent announces itself.
    void Init(const PlayerGameSettings* localPlayerGameSettings,
              const PlayerGameSettings* aiPlayerGameSettings, int tutorialID);
    /// Runs the intro, then opens the battle at `gameStartTime` on the match clock.
    void StartGameSession(double gameStartTime);
    void EndGame(bool forceEndGame);
    void Surrender();
    /// Stops scaled time and every sound but the music.
    void Pause(bool pause);
    void AITakeOver();
    bool HasOpponentLeft() const;
    /// Leaves the room and destroys the battle. With `restart` it then fades to the main menu;
    /// without, it calls `callback`.
    void Quit(bool restart, Action<> callback);
    void ShowRetryDialogue();
    void DebugWin();
    /// Takes the master client's match id; the all-zero id of the other peer changes nothing.
    void SetGameID(std::string_view gameIDString);

    Guid gameID;
    bool isInitialized = false;
    bool isIntroStarted = false;
    /// From the scheduled start until the game ends.
    bool isInSession = false;
    bool isGameEnded = false;
    bool isPaused = false;
    /// The match clock at the start of the battle.
    float startTime = 0;

private:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Task CoLoadGame();
    Task CoStartGameSession(double gameStartTime);
    Task CoShowRetryDialogue(float seconds);
    Task CoQuit(bool restart, Action<> callback);
    Task CoAwaitOpponent();
    void BeginIntro(double gameStartTime);
    void BeginBattle();
    void StopStartTasks();

    void OnDisconnect();
    void OnOpponentDisconnected();

    Ref<UITextRefresher> textRefresher;
    bool applicationQuit = false;
    /// The quit task runs: the room it leaves is no news either, and no dialog is raised over a
    /// battle that is being taken down.
    bool isQuitting = false;
    TaskHandle loadTask;
    TaskHandle startTask;
};

}  // namespace gorath
