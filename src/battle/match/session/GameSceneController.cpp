#include "battle/match/session/GameSceneController.h"

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/hud/MatchViews.h"
#include "battle/hud/UIGameController.h"
#include "battle/hud/widgets/UITextRefresher.h"
#include "battle/match/connection/ConnectionStatusController.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/orbs/OrbManager.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/results/DataLogger.h"
#include "battle/match/session/GameNetworkController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/TimeManager.h"
#include "battle/match/session/TutorialRules.h"
#include "battle/presentation/BattleViews.h"
#include "battle/presentation/scenery/camera/InGameCameraController.h"
#include "battle/presentation/scenery/heroes/GorathManager.h"
#include "battle/presentation/scenery/islands/IslandManager.h"
#include "battle/presentation/scenery/islands/SceneryController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/players/MatchRules.h"
#include "battle/simulation/players/PlayerStats.h"
#include "battle/simulation/units/UnitManager.h"
#include "engine/scene/Time.h"
#include "foundation/config/Globals.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {

// Loading and starting the match. Its interruptions and its end are in GameSceneControllerEnd.cpp.

namespace {

/// The id of the computer player that stands in for a missing opponent in a room of one's own.
constexpr int standInPlayerID = 10;
/// How long, in real seconds from this peer's own announcement, an opponent that shares the room
/// may take to announce itself. It does so as soon as it has loaded the battle, as this peer just
/// has, so this allows for a device that loads several times slower and for a stalled link; yet it
/// is short enough that the search that follows and a match against the computer after it still
/// begin before the menus give up on the start.
constexpr double announceTimeout = 6;
/// How long, in real seconds from this peer's own ready report, it waits for the opponent to be
/// ready and, on a guest, for the master to schedule the start. The opponent announced itself
/// before this peer could report ready, and all that is left to it then is to build its
/// battlefield, which takes well under a second even on a busy machine, and to hear of this
/// peer's report. So this allows for an opponent many times slower and for a stalled link, while
/// the search that follows and a match against the computer after it still begin before the menus
/// give up on the start.
constexpr double startTimeout = 6;
constexpr float readyDelay = 0.25f;
/// How long before the start the first orbs are dealt.
constexpr double dealingLead = 1.5;

/// How long the HUD needs to present the mana potion and the hero power.
float SpecialOrbShowTime() {
    const TutorialRuleData* rules = TutorialRules();
    const bool showsAny = !rules || rules->showManaBundle || rules->showGorathPower;
    return showsAny ? InterfaceStaticData::gameSettings()->specialOrbShowTime : 0;
}

/// The villages' rules, bent by the running tutorial match.
class TutorialMatchRules final : public MatchRules {
public:
    const TutorialRuleData* tutorialRules() const override { return TutorialRules(); }

    bool areVillagesProtected() const override {
        const CoreGameTutorialController& tutorial = *CoreGameTutorialController::instance();
        return tutorial.isTutorial() && !tutorial.isVillageDamageEnabled;
    }
};

void LeaveStalledRoom(std::string_view why) {
    Log::Warning("[GameSceneController] " + std::string(why));
    GorathConnector::instance()->LeaveStalledRoom();
}

Task CoWaitForClock(double time) {
    while (!Globals::devMode() && TimeManager::networkTime() < time) co_await NextFrame();
}

Task CoBuildBattlefield() {
    const Ref<SceneryController> scenery = SceneryController::instance();
    const Ref<GorathManager> heroes = GorathManager::instance();
    const Ref<UnitManager> units = UnitManager::instance();
    const Ref<UIGameController> hud = UIGameController::instance();
    scenery->Init();
    heroes->Init();
    units->Init();
    hud->Init();
    while (!(scenery->isInited && heroes->isInited && units->isInited && hud->isInited())) {
        co_await NextFrame();
    }
    LaneManager::instance()->Init(scenery->lanes);
    CannonManager::instance()->Init();
}

}  // namespace

GORATH_REGISTER(GameSceneController);

void GameSceneController::Describe(Fields<GameSceneController>& fields) {
    fields.Base<Component>();
    fields.Add("textRefresher", &GameSceneController::textRefresher);
    fields.Operation("DebugWin", &GameSceneController::DebugWin);
}

void GameSceneController::Awake() {
    static const TutorialMatchRules tutorialRules;
    MatchRules::Use(&tutorialRules);
    UseBattleViews();
    UseMatchViews();
    // The battle scene has no input router of its own to switch off: its HUD takes input directly.
    const Ref<GorathConnector> connector = GorathConnector::instance();
    connector->OnOpponentDisconected.Connect(this, &GameSceneController::OnOpponentDisconnected);
    connector->OnDisconnect.Connect(this, &GameSceneController::OnDisconnect);
    connector->OnLeaveRoom.Connect(this, &GameSceneController::OnDisconnect);
}

void GameSceneController::Init(const PlayerGameSettings* localPlayerGameSettings,
                               const PlayerGameSettings* aiPlayerGameSettings, int tutorialID) {
    if (tutorialID != noTutorial) CoreGameTutorialController::instance()->Init(tutorialID);
    if (PlayerManager::isServer()) gameID = Guid::NewGuid();
    if (!localPlayerGameSettings) return Log::Error("No local player.");

    const Ref<GameNetworkController> network = GameNetworkController::instance();
    network->AddPlayer(*localPlayerGameSettings, gameID);
    if (aiPlayerGameSettings) network->AddPlayer(*aiPlayerGameSettings, gameID);
    loadTask = StartTask(CoLoadGame());
    isInitialized = true;
}

void GameSceneController::SetGameID(std::string_view gameIDString) {
    const Guid id = Guid::Parse(gameIDString);
    if (id != Guid::Empty) gameID = id;
}

bool GameSceneController::HasOpponentLeft() const {
    const RoomClient& room = RoomClient::instance();
    if (room.offlineMode() || !room.inRoom()) return false;
    return std::ssize(PlayerManager::instance()->playerList) != room.peerCount();
}

Task GameSceneController::CoLoadGame() {
    co_await CoAwaitOpponent();
    // An opponent that stayed silent is left, and the room with it.
    if (PlayerManager::instance()->playerList.size() < PlayerManager::playersPerMatch) co_return;
    co_await CoBuildBattlefield();
    co_await Seconds(readyDelay);

    const Ref<GameNetworkController> network = GameNetworkController::instance();
    network->ReportReady(PlayerManager::GetLocalPlayer()->playerID());
    const double readySince = Time::realtimeSinceStartup();
    // An opponent that announced itself and then holds back its ready report, or a master that
    // holds back the start, keeps this peer in the loading screen for good: once overdue, it is
    // left as a silent one is. One that leaves meanwhile ends the wait first, and the computer
    // plays its side.
    const auto isStartOverdue = [readySince] {
        if (RoomClient::instance().offlineMode()) return false;
        return Time::realtimeSinceStartup() - readySince > startTimeout;
    };
    // A start that came without the master's ready report ends the wait too: the match is on.
    while (!PlayerManager::instance()->ArePlayersReady() && !RoomClient::instance().offlineMode() &&
           !HasOpponentLeft() && !isIntroStarted) {
        if (isStartOverdue()) {
            LeaveStalledRoom(PlayerManager::isServer() ? "The guest did not report ready"
                                                       : "The master did not report ready");
            co_return;
        }
        co_await NextFrame();
    }

    // The master schedules the start. Should it leave first, that falls to this peer.
    while (!isIntroStarted && !PlayerManager::isServer()) {
        if (isStartOverdue()) {
            LeaveStalledRoom("The master did not start the match");
            co_return;
        }
        co_await NextFrame();
    }
    if (!isIntroStarted) {
        network->StartGameSession(TimeManager::networkTime() +
                                  InterfaceStaticData::gameSettings()->gameStartTime);
    }
}

Task GameSceneController::CoAwaitOpponent() {
    const double since = Time::realtimeSinceStartup();
    while (PlayerManager::instance()->playerList.size() < PlayerManager::playersPerMatch) {
        const Ref<PlayerController> local = PlayerManager::GetLocalPlayer();
        const RoomClient& room = RoomClient::instance();
        const int peers = room.peerCount();
        // Alone in the room, not out of it: a room that is gone ends the session instead, and a
        // stand-in made then would start a battle with nothing under it.
        if (local && peers == 1 && room.offlineMode()) {
            PlayerGameSettings standIn = PlayerGameSettings::CreateAI(local->settings);
            standIn.SetPlayerID(standInPlayerID);
            GameNetworkController::instance()->AddPlayer(standIn, gameID);
            break;
        }
        // An opponent that left before announcing itself leaves a room that nobody may enter
        // again, so the search goes on elsewhere: another player may be waiting. One that stays
        // and says nothing is as good as gone, but holds the room: it is left to itself. Either
        // way, leaving the room takes this session down.
        if (local && peers == 1) {
            Log::Warning("[GameSceneController] The opponent left before announcing itself");
            GorathConnector::instance()->LeaveSilentRoom();
            break;
        }
        if (peers > 1 && Time::realtimeSinceStartup() - since > announceTimeout) {
            Log::Warning("[GameSceneController] The opponent did not announce itself");
            GorathConnector::instance()->LeaveSilentRoom();
            break;
        }
        co_await NextFrame();
    }
}

void GameSceneController::StartGameSession(double gameStartTime) {
    startTask = StartTask(CoStartGameSession(gameStartTime));
}

Task GameSceneController::CoStartGameSession(double gameStartTime) {
    BeginIntro(gameStartTime);
    const double battleTime = gameStartTime + SpecialOrbShowTime();

    co_await CoWaitForClock(battleTime - dealingLead);
    for (const Ref<PlayerController>& player : PlayerManager::instance()->playerList) {
        player->orbManager->Activate();
    }

    co_await CoWaitForClock(battleTime);
    BeginBattle();
}

void GameSceneController::BeginIntro(double gameStartTime) {
    isIntroStarted = true;
    InGameEvents::TriggerGameStarted();

    if (textRefresher) textRefresher->Init();
    IslandManager::instance()->Init();
    PlayerManager::instance()->OnGameInit();
    InGameCameraController::instance()->OnGameInit();
    UIGameController::instance()->OnGameInit(Globals::devMode() ? 0 : gameStartTime);
    SceneryController::instance()->OnGameInit();
    GorathManager::instance()->OnStartGame();

    const CoreGameAudio& sounds = GorathAudioManager::GetCoreGameAudio();
    sounds.battleMusic.Play(0);
    sounds.ambience.Play(0);
}

void GameSceneController::BeginBattle() {
    const double now = TimeManager::networkTime();
    startTime = static_cast<float>(now);
    UIGameController::instance()->OnGameStart();
    PlayerManager::instance()->OnGameStart();
    if (TutorialRules()) CoreGameTutorialController::instance()->OnGameStart();
    DataLogger::instance()->LogEvent(QVEventType::GameStart, now, PlayerManager::GetLocalPlayer());
    ConnectionStatusController::instance()->OnGameStart();
    if (HasOpponentLeft()) AITakeOver();

    isInSession = true;
    if (!RoomClient::instance().isConnected()) EndGame(true);
}

void GameSceneController::StopStartTasks() {
    loadTask.Stop();
    startTask.Stop();
}

}  // namespace gorath
