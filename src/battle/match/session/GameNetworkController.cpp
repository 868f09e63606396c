/*
 * Sends the calls that frame a match and handles them on arrival: a public method packs its
 * arguments into one Send, and the handler bound to that call in Awake checks them before it acts.
 * The calls build on each other: players are added, report ready, get a start time and finally a
 * game over. The handlers keep to that order by requiring a ready local player for the start and a
 * started intro for the end. The end is handled once, by EndBattle and then ScheduleEndScreen.
 */
#include "battle/match/session/GameNetworkController.h"

#include "base/reflect/Fields.h"
#include "battle/match/ai/AIController.h"
#include "battle/match/calls/CallChecks.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/results/DataLogger.h"
#include "battle/match/results/GameOverResults.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/MatchLooks.h"
#include "battle/match/session/TimeManager.h"
#include "battle/match/session/TutorialRules.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/players/PlayerStats.h"
#include "engine/room/RoomClient.h"
#include "engine/scene/Time.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

using GameStateType = PlayerResult::GameStateType;

// Seconds from the handled game over to the victory screen.
constexpr float victoryScreenDelay = 5;
/// Longer, to leave time for reading the banner.
constexpr float opponentSurrenderedDelay = 7;

// Applies to this peer's own settings as well as the other's. An ancientUnit of -1 means none and
// is skipped; any other id must have unit data.
void RequireKnownContent(const PlayerGameSettings& settings) {
    Require(InterfaceStaticData::GetGorathData(settings.gorathID) != nullptr, "no such hero");
    for (const int unitID : settings.units) RequireUnitData(unitID);
    for (const int spellID : settings.spells) RequireSpellData(spellID);
    if (settings.ancientUnit != -1) RequireUnitData(settings.ancientUnit);
}

/// The other peer's word on its player. The relay pairs players whose village health is close,
/// so the other village's is within that of this peer's own; nothing is below none.
void RequirePossibleSettings(const PlayerGameSettings& settings) {
    if (const Ref<PlayerController> local = PlayerManager::GetLocalPlayer()) {
        const int difference = InterfaceStaticData::gameSettings()->maxDifferenceInHP;
        const int own = local->settings.startingHealth;
        // With an own health of 1000 and an allowed difference of 200, a claimed 900 passes and
        // 1300 does not.
        RequireRange(settings.startingHealth, own - difference, own + difference,
                     "a village health that the relay would not have paired");
    }
    // Zero is allowed, as a player may have no bundles or powers.
    Require(settings.maxMana >= 0 && settings.maxManaBundles >= 0 &&
                settings.maxGorathPowers >= 0 && settings.numManaBundles >= 0 &&
                settings.numGorathPowers >= 0,
            "a negative amount");
}

// The remote player must still be in the match here, since its Health stat is read for both the
// current and the initial value.
void RememberOpponentHealth() {
    const PlayerStatsEntity* health =
        PlayerManager::GetRemotePlayer()->stats->GetStat(PlayerStatType::Health);
    GameOverResults::instance() = {health->CurrentValue, health->InitialValue};
}

}  // namespace

GORATH_REGISTER(GameNetworkController);

void GameNetworkController::Awake() {
    gsc = GetComponent<GameSceneController>();
    Handle(calls::AddPlayer, &GameNetworkController::RemoteAddPlayer);
    Handle(calls::ReportReady, &GameNetworkController::RemoteReportReady);
    Handle(calls::StartGameSession, &GameNetworkController::RemoteStartGameSession);
    Handle(calls::HandleGameOver, &GameNetworkController::RemoteHandleGameOver);
}

void GameNetworkController::AddPlayer(const PlayerGameSettings& playerGameSettings,
                                      const Guid& gameID) {
    const PlayerGameSettings& s = playerGameSettings;
    // The order has to match the parameters of RemoteAddPlayer. Many neighbours are plain ints, so
    // two swapped ones would not show up as a type error. The match id travels as text.
    Send(calls::AddPlayer, s.playerID, s.username, s.countryID, s.matchmakingRating, s.gorathID,
         s.gorathSkinID, s.startingHealth, s.maxMana, s.numManaBundles, s.maxManaBundles,
         s.numGorathPowers, s.maxGorathPowers, s.units, s.spells, s.ancientUnit, s.skillPoints,
         s.isAI, s.matchingAIDifficulty, s.aiUsername, s.aiCountryID, s.aiMatchmakingRating,
         s.Level, s.ancientUnitUpgrade, gameID.ToString(), s.islandSkinID);
}

void GameNetworkController::RemoteAddPlayer(
    int playerID, const std::string& username, const std::string& countryID,
    float matchmakingRating, int gorathID, int gorathSkinID, int startingHealth, int maxMana,
    int numManaBundles, int maxManaBundles, int numGorathPowers, int maxGorathPowers,
    const IntArray& units, const IntArray& spells, int ancientUnit, const IntArray& skillPoints,
    bool isAI, float matchingAIDifficulty, const std::string& aiUsername,
    const std::string& aiCountryID, int aiMatchmakingRating, int level, int ancientUnitUpgrade,
    const std::string& gameID, int islandSkinID) {
    // The constructor takes ancientUnitUpgrade right after ancientUnit, while the call carries it
    // after level.
    const PlayerGameSettings settings(
        playerID, username, countryID, matchmakingRating, gorathID, gorathSkinID, startingHealth,
        maxMana, numManaBundles, maxManaBundles, numGorathPowers, maxGorathPowers, units, spells,
        ancientUnit, ancientUnitUpgrade, skillPoints, isAI, matchingAIDifficulty, aiUsername,
        aiCountryID, aiMatchmakingRating, level, islandSkinID);
    RequireKnownContent(settings);
    // This peer's own health defines the permitted range, so only settings from the other peer are
    // held to it.
    if (IsFromPeer()) RequirePossibleSettings(settings);
    // Checked before the player is added, so that a malformed id leaves the player list as it was.
    Require(Guid::TryParse(gameID).has_value(), "not a match id");
    PlayerManager::instance()->AddPlayer(settings);
    // The match id is the master's to give: a guest's could otherwise replace the one that the
    // master reports the result under.
    const CallSender* sender = RoomClient::instance().callSender();
    // A call without a sender counts as the master's.
    if (!sender || sender->isMaster) gsc->SetGameID(gameID);
}

void GameNetworkController::ReportReady(int playerID) {
    Send(calls::ReportReady, playerID);
}

// The player has to be added first. The mark set here is what CoLoadGame polls through
// ArePlayersReady before the start is scheduled.
void GameNetworkController::RemoteReportReady(int playerID) {
    RequirePlayer(playerID).MarkAsReady();
}

void GameNetworkController::StartGameSession(double gameStartTime) {
    Send(calls::StartGameSession, gameStartTime);
}

void GameNetworkController::RemoteStartGameSession(double gameStartTime) {
    const Ref<PlayerController> local = PlayerManager::GetLocalPlayer();
    // A peer reports ready only after its battlefield is built, and the intro needs those views.
    Require(local && local->isReady, "this peer is not ready");
    // A second start would run the intro again and replace the handle of the running start task.
    Require(!gsc->isIntroStarted, "the match has already started");
    gsc->StartGameSession(gameStartTime);
}

void GameNetworkController::HandleGameOver(int playerID, GameStateType gameStateType) {
    Send(calls::HandleGameOver, playerID, gameStateType);
}

void GameNetworkController::RemoteHandleGameOver(int playerID, int gameStateType) {
    // A match paused for a lost link has to run again for its end.
    Time::SetTimeScale(1);
    const auto outcome = static_cast<GameStateType>(gameStateType);
    // The value arrives as a plain int. None (0) and anything outside 1 to 3 is dropped before it
    // can count as an outcome.
    if (outcome < GameStateType::Win || outcome > GameStateType::Surrender) return;
    // A repeated game over ends quietly here, so the results, sounds and end screen are triggered
    // once.
    if (isGameOverHandled) return;

    PlayerController& player = RequirePlayer(playerID);
    Require(gsc->isIntroStarted, "the match has not started");
    // Marked only once the winner is known: a message that cannot be handled must leave the end
    // to a later one.
    const Ref<PlayerController> winner =
        outcome == GameStateType::Win ? Ref<PlayerController>(&player) : player.opponent();
    Require(winner != nullptr, "the player has no opponent");
    isGameOverHandled = true;
    // Set for a surrender alone, so hasSurrendered stays false for both players after a normal win
    // or loss.
    if (outcome == GameStateType::Surrender) surrenderedPlayerID = playerID;
    const bool opponentSurrendered = winner->isLocalPlayer() && outcome == GameStateType::Surrender;
    if (opponentSurrendered) MatchLooks::current().ShowOpponentSurrendered();
    EndBattle(*winner, outcome);
    ScheduleEndScreen(*winner, opponentSurrendered);
}

// Runs once per match, guarded by isGameOverHandled in the caller. It covers everything that
// happens at the moment of the end; the end screen follows later from ScheduleEndScreen.
void GameNetworkController::EndBattle(PlayerController& winner, GameStateType outcome) {
    PlayerManager::SetWinnerID(winner.playerID());
    if (const Ref<PlayerController> computer = PlayerManager::GetAIPlayer()) {
        computer->aiController->BattleEnded();
    }
    MatchLooks::current().ShowGameOverExplosions(*winner.opponent());

    const Ref<DataLogger> logger = DataLogger::instance();
    logger->LogEvent(QVEventType::GameEnd, TimeManager::networkTime(),
                     PlayerManager::GetLocalPlayer());
    logger->GameEnded(winner, outcome);

    gsc->EndGame(false);
    CannonManager::instance()->GameEnded();
    RememberOpponentHealth();
    MatchLooks::current().ShowWinLoseAnimations(winner.playerID());
    // The results are from this peer's point of view: the same game over passes true on the
    // winner's device and false on the loser's.
    InGameEvents::TriggerGameOver(
        PlayerManager::instance()->GetGameResults(winner.isLocalPlayer(), outcome));

    const CoreGameAudio& sounds = GorathAudioManager::GetCoreGameAudio();
    sounds.battleMusic.Stop(0, 0);
    sounds.battleOver.Play(0);
}

void GameNetworkController::ScheduleEndScreen(const PlayerController& winner,
                                              bool opponentSurrendered) {
    const TutorialRuleData* rules = TutorialRules();
    // A local defeat under rules with restartOnFail offers a retry, and the return keeps the
    // victory screen from being scheduled as well. Without tutorial rules the pointer is null and
    // the test fails.
    if (!winner.isLocalPlayer() && rules && rules->restartOnFail) return gsc->ShowRetryDialogue();

    // A win by the opponent's surrender waits 7 seconds, any other end 5.
    StartTask(
        CoShowVictoryScreen(opponentSurrendered ? opponentSurrenderedDelay : victoryScreenDelay));
}

// Despite its name, the screen also follows a local defeat, unless the retry dialogue took its
// place. The wait suspends this task alone, so the handler that started it returns at once.
Task GameNetworkController::CoShowVictoryScreen(float seconds) {
    co_await Seconds(seconds);
    InGameEvents::TriggerVictoryScreen();
}

}  // namespace gorath
