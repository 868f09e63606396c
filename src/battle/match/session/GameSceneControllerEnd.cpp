#include <utility>

#include "app/GameManager.h"
#include "app/LoadSceneController.h"
#include "battle/hud/UIGameController.h"
#include "battle/hud/chrome/UIDialogBoxController.h"
#include "battle/match/connection/ConnectionStatusController.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/results/DataLogger.h"
#include "battle/match/session/GameNetworkController.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/players/PlayerStats.h"
#include "devtools/DevStartUpData.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/sound/GorathAudioPlayer.h"
#include "foundation/sound/UnitAudioManager.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

// What interrupts a running match, and how it ends.

namespace {

constexpr float retryDialogDelay = 4;
constexpr float menuFadeSeconds = 0.5f;

void ShowReconnectScreen(bool show) {
    UIGameController::instance()->attemptToReconnectToPlayerScreen->SetActive(show);
}

void ShowDialog(const char* titleKey, const char* bodyKey, const char* buttonKey,
                Action<> onClick) {
    const Ref<UIDialogBoxController> dialog = UIGameController::instance()->dialogBoxController;
    dialog->Init(Strings::Get(titleKey), Strings::Get(bodyKey), {Strings::Get(buttonKey)});
    dialog->OnDialogButtonClick = [onClick = std::move(onClick)](int) { onClick(); };
}

void OnDisconnectDialogClick() {
    const CoreGameAudio& sounds = GorathAudioManager::GetCoreGameAudio();
    sounds.battleMusic.Stop(0, 0);
    sounds.ambience.Stop(0, 0);
    Time::SetTimeScale(1);
    InGameEvents::TriggerReturnToMainMenu();
}

/// Outlasts the session, so its delay runs on the application root.
void FadeToMainMenu() {
    // A developer start has no main menu behind it: its lobby takes the player back.
    if (DevStartUpData::isDeveloperStart()) return InGameEvents::TriggerReturnToMainMenu();
    const Ref<UIController> ui = UIController::instance();
    ui->gameObject()->SetActive(true);
    ui->otherPopupManager->FadeUI(menuFadeSeconds, [ui](Action<> fadeBack) {
        ui->ClearStack(true);
        ui->SetCamerasActive(true);
        ExtensionMethods::Delay(GameManager::instance(), Time::deltaTime(), [fadeBack] {
            Scenes::Load("MainMenu");
            LoadSceneController::instance()->FinishGame(fadeBack);
        });
    });
}

}  // namespace

void GameSceneController::Update() {
    if (!isInSession || isGameEnded || isQuitting || applicationQuit) return;
    if (GorathConnector::instance()->state != GorathConnector::GorathConnectorState::PlayingGame)
        return;

    const bool isLinkDown = !ConnectionStatusController::instance()->isConnectionAlive();
    if (isLinkDown != isPaused) {
        ShowReconnectScreen(isLinkDown);
        Pause(isLinkDown);
    }
}

void GameSceneController::Pause(bool pause) {
    const Ref<GorathAudioPlayer> player = GorathAudioManager::instance()->player;
    if (pause) {
        player->PauseAll(true);
    } else {
        player->ResumeAll();
    }
    Time::SetTimeScale(pause ? 0 : 1);
    isPaused = pause;
}

void GameSceneController::OnApplicationPause(bool paused) {
    // A suspended game must not look alive to the room service.
    RoomClient::instance().SetBackgroundAcknowledgements(!paused);
}

void GameSceneController::OnApplicationQuit() {
    Monoton::OnApplicationQuit();
    applicationQuit = true;
}

void GameSceneController::OnDisconnect() {
    if (applicationQuit || isQuitting || isGameEnded || !isInitialized) return;
    StopStartTasks();
    UIGameController::instance()->StopInitCoroutines();
    if (!isIntroStarted) {
        Tween::KillEverything();
        return Destroy(gameObject());
    }

    EndGame(true);
    Pause(true);
    ShowDialog(StringID::INGAME_DISCONNECT_DIALOG_TITLE,
               StringID::INGAME_DISCONNECT_DIALOG_DESCRIPTION,
               StringID::INGAME_DISCONNECT_DIALOG_BUTTON, OnDisconnectDialogClick);
}

void GameSceneController::OnOpponentDisconnected() {
    if (!isIntroStarted || isGameEnded) return;
    DataLogger::instance()->LogEvent(QVEventType::OpponentDisconnected, TimeManager::networkTime(),
                                     PlayerManager::GetRemotePlayer());
    AITakeOver();
    Pause(false);
    UIGameController::instance()->dialogBoxController->Close();
    ShowReconnectScreen(false);
}

void GameSceneController::AITakeOver() {
    const Ref<PlayerController> remote = PlayerManager::GetRemotePlayer();
    // The opponent can be reported gone both at the start and by the room: a second hand-over
    // would put a second computer opponent on the same player.
    if (remote->isAI()) return;
    const int health = remote->stats->GetStatValue(PlayerStatType::Health);
    remote->ActivateAI();
    remote->stats->SetStatValue(health, PlayerStatType::Health, PlayerNetworkController::noLane,
                                true);
}

void GameSceneController::Surrender() {
    if (!isInSession || isGameEnded) return;
    isGameEnded = true;
    const int localID = PlayerManager::GetLocalPlayer()->playerID();
    PlayerNetworkController::instance()->SetStatValue(localID, 0, PlayerStatType::Health,
                                                      PlayerNetworkController::noLane, false);
    GameNetworkController::instance()->HandleGameOver(localID,
                                                      PlayerResult::GameStateType::Surrender);
}

void GameSceneController::DebugWin() {
    PlayerManager::GetRemotePlayer()->stats->SetStatValue(-2, PlayerStatType::Health, 0, true);
}

void GameSceneController::EndGame(bool forceEndGame) {
    // A peer whose clock lags may hear of the end before its own start time has come.
    StopStartTasks();
    // The end may be the first news after a silence, and the link watch stops with the match.
    if (isPaused) {
        ShowReconnectScreen(false);
        Pause(false);
    }
    isInSession = false;
    isGameEnded = true;
    GorathConnector::instance()->EndGame(forceEndGame);
}

void GameSceneController::ShowRetryDialogue() {
    StartTask(CoShowRetryDialogue(retryDialogDelay));
}

Task GameSceneController::CoShowRetryDialogue(float seconds) {
    co_await Seconds(seconds);
    ShowDialog(StringID::INGAME_RETRY_DIALOG_TITLE, StringID::INGAME_RETRY_DIALOG_DESCRIPTION,
               StringID::INGAME_RETRY_DIALOG_BUTTON, [this] { Quit(true, nullptr); });
}

void GameSceneController::Quit(bool restart, Action<> callback) {
    StartTask(CoQuit(restart, std::move(callback)));
}

Task GameSceneController::CoQuit(bool restart, Action<> callback) {
    const Ref<GorathConnector> connector = GorathConnector::instance();
    isQuitting = true;
    StopStartTasks();
    Tween::KillEverything();
    // Unit sounds are not the battle's children and would go on playing over the menus.
    UnitAudioManager::StopAll();
    connector->LeaveGame();
    for (const Ref<Transform>& child : transform()->children()) Destroy(child->gameObject());

    // One frame for the battle to go and one for the room's report to arrive. Assets need no
    // unloading of their own: the cache lets go of them once the next scene has replaced this one.
    co_await NextFrame();
    co_await NextFrame();
    while (connector->isConnected()) co_await NextFrame();

    if (restart) FadeToMainMenu();
    connector->LeaveGame();
    Destroy(gameObject());
    if (!restart && callback) callback();
}

}  // namespace gorath
