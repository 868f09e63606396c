// The match's way across: the hand-over to the battle, the game over, the results and the way back.

#include <charconv>

#include "app/GameManager.h"
#include "app/LoadSceneController.h"
#include "backend/analytics/GameEvents.h"
#include "base/Log.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/results/GameOverData.h"
#include "battle/match/results/GameResults.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/simulation/players/PlayerStats.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/sound/GorathAudioManager.h"
#include "platform/sdk/EventSdk.h"
#include "screens/lobby/LobbyScreen.h"
#include "screens/lobby/LobbyServices.h"
#include "screens/results/GameOverScreen.h"
#include "screens/tutorial/GameOverScreen_Tutorial.h"
#include "service/DownloadResult.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

using lobby::MenuSounds;
using lobby::Profile;

constexpr float handOverFadeSeconds = 0.3f;
constexpr float returnFadeSeconds = 0.5f;
constexpr const char* tournamentCelebrationTip = "TournamentUnlockedCelebration";

UIController& Interface() {
    return *UIController::instance();
}

OtherPopUpManager& Popups() {
    return *Interface().otherPopupManager;
}

/// One frame on, on the object that outlives every scene.
void NextFrame(Action<> action) {
    ExtensionMethods::Delay(GameManager::instance(), Time::deltaTime(), std::move(action));
}

void ActivateInterface() {
    Interface().gameObject()->SetActive(true);
}

/// Cleans up the match connection and loads the menus' scene; `then` follows.
void LeaveMatch(Action<> then = {}) {
    // The scene is loaded only once the connection reports that it has cleaned up, and `then`
    // follows the load call. An empty `then` is fine, since SafeInvoke runs it.
    GorathConnector::instance()->CleanUp([then = std::move(then)] {
        Scenes::Load("MainMenu");
        SafeInvoke(then);
    });
}

/// The shortest decimal that reads back as the same number, as in 1500 or 1512.5.
std::string Decimal(float value) {
    // The shortest form of a float takes far fewer than 32 characters, so the conversion cannot
    // run out of room and its error code is not read.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
}

int StatOf(PlayerStatType stat) {
    // Without a local player or its stats the answer is 0, so the match end can still be reported.
    const Ref<PlayerController> local = PlayerManager::GetLocalPlayer();
    return local && local->stats ? local->stats->GetStatValue(stat) : 0;
}

EventParameters MatchEndedParameters(const GameResults& results) {
    const LobbyScreen::MatchRecord& statics = LobbyScreen::record();
    const PlayerResult& local = *results.local;
    // Gives what was available, then what was spent: 3 spent with 2 left makes "5;3".
    const auto used = [](int spent, PlayerStatType left) {
        return std::to_string(spent + StatOf(left)) + ";" + std::to_string(spent);
    };
    EventParameters parameters;
    parameters["Ancient"] = std::to_string(statics.currentAncientId);
    parameters["Gorath"] = std::to_string(local.gorathID);
    parameters["Win"] = local.gameStateType == PlayerResult::GameStateType::Win ? "True" : "False";
    parameters["GorathCharges"] = used(local.gorathPowerUsed, PlayerStatType::GorathPower);
    parameters["ManaUses"] = used(local.manaChargeUsed, PlayerStatType::ManaPotion);
    // The meaning of this value depends on the player: a matchmaking rating after the tutorial,
    // the number of the tutorial level during it.
    parameters["Level"] = statics.tutorialCompleted ? Decimal(local.matchmakingRating)
                                                    : std::to_string(statics.currentTutorialLevel);
    return parameters;
}

// Runs on the second of the two arrivals. The lobby screen may be gone by then, so everything
// comes from the world's record, and `data` is captured by value for the screen that is set up
// later.
void HandOverResults() {
    const LobbyScreen::MatchRecord& statics = LobbyScreen::record();
    const GameOverData data{statics._rewards, statics.gamestate, statics._gameId};
    ActivateInterface();
    const LocalPlayer& player = *Profile().Model;
    // A player who has finished the tutorial still gets the tutorial's results screen until the
    // celebration tip is among the seen ones.
    if (!player.TutorialCompleted || !player.TipsSeen.contains(tournamentCelebrationTip)) {
        return Interface().screenManager->PushScreen<GameOverScreen_Tutorial>(
            [data](GameOverScreen_Tutorial* screen) { screen->SetUp(data); });
    }
    Interface().screenManager->PushScreen<GameOverScreen>(
        [data](GameOverScreen* screen) { screen->SetUp(data); });
}

void RecordSuccess(const GameResults& results, const std::shared_ptr<LocalPlayer>& player) {
    LobbyScreen::LogStatistics(&results);
    LobbyScreen::MatchRecord& statics = LobbyScreen::record();
    // A copy, so later changes to the profile's rewards do not alter what the results show.
    // Without a player it is an empty set of rewards, not a null pointer.
    statics._rewards = std::make_shared<Rewards>(player ? player->Rewards : Rewards());
    statics.gamestate = results.local->gameStateType;
    statics._gameId = results.gameID;
    // Counted last, because HandOverResults reads the fields set above at once. If the battle's
    // cue came first the count goes from 1 to 2 and the results open here; otherwise it becomes 1
    // and ShowGameOver opens them.
    if (++statics._reponseNumber > 1) HandOverResults();
}

void ValidateEnd(const DownloadResult& result, Action<> onSuccess, Action<> onFailure) {
    // The step is looked up when Retry is pressed, not now, so Retry repeats whichever step was
    // stored last: the submission, or the reload that FailureStep puts in its place.
    const Action<> retry = [] { SafeInvoke(LobbyScreen::record().retryStep); };
    result.Validate(
        {.success = onSuccess, .retry = retry, .fail = std::move(onFailure), .oldVersion = [] {
             LeaveMatch();
         }});
}

/// Leaves for the menus; the after-match loader follows unless the popup starts the game again.
void LeaveAfterFailure(int errorCode) {
    if (LobbyScreen::IsFailureLeftToCaller(errorCode)) return LobbyScreen::BackToMenus();
    LeaveMatch();
}

/// What follows a refused result, once its popup has been answered. A result that the service did
/// not expect is given a second chance through a reload, which keeps the rewards of `submitted`.
Action<> FailureStep(int errorCode, const GameResults& results,
                     const std::shared_ptr<LocalPlayer>& submitted) {
    if (errorCode != DownloadResult::ERROR_START_CORE_FLOW_CALL_MISSING)
        return [errorCode] { LeaveAfterFailure(errorCode); };
    return [results, submitted] {
        // Replaces the submission as the step to retry, so a Retry during the reload loads the
        // profile again and does not send the result a second time.
        LobbyScreen::record().retryStep = [results, submitted] {
            Profile().LoadUser([results, submitted](const DownloadResult& reload, const auto&) {
                // A failed reload goes to LeaveAfterFailure and not back to FailureStep, so the
                // second chance is given once even if the same code returns.
                ValidateEnd(
                    reload, [results, submitted] { RecordSuccess(results, submitted); },
                    [code = reload.ErrorCode] { LeaveAfterFailure(code); });
            });
        };
        LobbyScreen::record().retryStep();
    };
}

}  // namespace

bool LobbyScreen::IsFailureLeftToCaller(int errorCode) {
    return errorCode == DownloadResult::PURCHASE_CANCELED_ERROR ||
           errorCode == DownloadResult::PURCHASE_ERROR ||
           errorCode == DownloadResult::ERROR_START_CORE_FLOW_CALL_MISSING;
}

void LobbyScreen::BackToMenus() {
    MenuSounds().LoadingMusic.Stop(1);
    // No fade was started here, so the loader gets an empty callback; ReturnMainMenu passes one
    // that uncovers the screen.
    LeaveMatch([] { LoadSceneController::instance()->FinishGame({}); });
}

void LobbyScreen::DestroyUI() {
    MatchRecord& statics = record();
    // Only this subscription ends with the start of the battle. The other three have to stay
    // connected, as they bring the match's end back to the menus.
    InGameEvents::OnGameStarted().Disconnect(statics.gameStarted);
    MenuSounds().LoadingMusic.Stop(1);
    Popups().FadeUI(
        handOverFadeSeconds,
        [](const Action<>& uncover) {
            Interface().ClearStack(true);
            uncover();
        },
        Color::white,
        [] {
            Interface().ClearStack(false);
            NextFrame(Resources::ReleaseUnused);
        });
    // A new match starts with no arrivals counted and as lost until an accepted result says
    // otherwise. A count left over from the last match would open the results too early.
    statics._reponseNumber = 0;
    statics.gamestate = PlayerResult::GameStateType::Lose;
}

void LobbyScreen::TriggerGameOver(const GameResults& gameResults) {
    // Built and logged outside the retry step, so a Retry does not report the same match twice.
    const EventParameters parameters = MatchEndedParameters(gameResults);
    EventSdk::attribution().LogEvent("Match Ended", parameters);
    EventSdk::analytics().LogEvent("Match Ended", parameters);

    // The results are captured by value, because a Retry may come long after the event that passed
    // the reference.
    record().retryStep = [gameResults] {
        Profile().FinishGame(
            gameResults, [gameResults](const DownloadResult& result,
                                       const std::shared_ptr<LocalPlayer>& player) {
                ActivateInterface();
                // FailureStep is called for an accepted result as well, but it only builds the
                // action; nothing in it runs unless the validation fails.
                ValidateEnd(
                    result, [gameResults, player] { RecordSuccess(gameResults, player); },
                    FailureStep(result.ErrorCode, gameResults, player));
            });
    };
    record().retryStep();
}

void LobbyScreen::ShowGameOver() {
    // The battle's cue, the counterpart of RecordSuccess. As the first arrival it only counts, and
    // the results wait until the service has accepted them.
    if (++record()._reponseNumber > 1) HandOverResults();
}

void LobbyScreen::ReturnMainMenu() {
    ActivateInterface();
    Interface().SetCamerasActive(true);
    // `uncover` is handed down the whole chain, through the next frame, the clean-up and the scene
    // load, to the after-match loader. The screen stays covered until the loader calls it, so a
    // step that drops it would leave the cover up.
    Popups().FadeUI(returnFadeSeconds, [](const Action<>& uncover) {
        NextFrame([uncover] {
            LeaveMatch([uncover] { LoadSceneController::instance()->FinishGame(uncover); });
        });
    });
}

void LobbyScreen::LogStatistics(const GameResults* results) {
    // Null results are ignored. Only results from the master client are logged, so that the
    // clients of one match do not each send the same battle report.
    if (results && results->isFromMasterClient) GameEvents::LogBattleReport(results->battleReport);
}

}  // namespace gorath
