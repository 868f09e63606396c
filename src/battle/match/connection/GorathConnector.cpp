#include "battle/match/connection/GorathConnector.h"

#include <utility>

#include "app/GameManager.h"
#include "backend/analytics/GameEvents.h"
#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/match/connection/Matchmaking.h"
#include "battle/match/session/GameSceneController.h"
#include "engine/room/RoomClient.h"
#include "engine/scene/Time.h"
#include "foundation/config/Globals.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

using enum GorathConnector::GorathConnectorState;

constexpr int offlineLocalPlayerID = 1;
constexpr int offlineRemotePlayerID = 2;
/// The one rating range of a search that was given none.
constexpr float anyRating = 10000;
/// How often a peer alone in the room it opened looks for an older room to move to.
constexpr float lookAgainSeconds = 1;

RoomClient& Room() {
    return RoomClient::instance();
}

}  // namespace

GORATH_REGISTER(GorathConnector);

void GorathConnector::Awake() {
    RoomClient& room = Room();
    room.OnJoinedLobby.Connect(this, &GorathConnector::OnJoinedLobby);
    room.OnJoinLobbyFailed.Connect(this, &GorathConnector::OnJoinLobbyFailed);
    room.OnRandomJoinFailed.Connect(this, &GorathConnector::OnRandomJoinFailed);
    room.OnJoinedRoom.Connect(this, &GorathConnector::OnJoinedRoom);
    room.OnPeerEntered.Connect(this, &GorathConnector::OnPeerEntered);
    room.OnPeerLeft.Connect(this, &GorathConnector::OnPeerLeft);
    room.OnDisconnected.Connect(this, &GorathConnector::OnDisconnected);
    room.OnFailedToConnect.Connect(this, &GorathConnector::OnFailedToConnect);
    room.OnConnectionFailed.Connect(this, &GorathConnector::OnConnectionFail);
}

void GorathConnector::OnDestroy() {
    Room().Disconnect();
    Monoton::OnDestroy();
}

bool GorathConnector::isConnected() const {
    return Room().isConnected();
}

void GorathConnector::ThrowStatus(std::string status, bool error) {
    currentStatus = status;
    if (error) Log::Error(status);
    (error ? OnError : OnStatus)(status);
}

void GorathConnector::InitOnlinePlay(const PlayerGameSettings& local, bool autoStart) {
    if (isConnected()) {
        return ThrowStatus(
            "Cannot initialize Gorath Connector. Current state is " + EnumName(state), true);
    }
    Prepare(local, std::nullopt, GameSceneController::noTutorial);
    autoStartGame = autoStart;
    const Vector4 ranges = InterfaceStaticData::gameSettings()->searchRanges;
    searchRanges = {ranges.x, ranges.y, ranges.z, ranges.w};
    state = ConnectingToLobby;
    Room().Connect();
}

void GorathConnector::InitOfflinePlay(const PlayerGameSettings& local,
                                      const PlayerGameSettings& remote) {
    if (isConnected()) return ThrowStatus("Cannot start offline play. State is " + EnumName(state));
    Prepare(local, remote, GameSceneController::noTutorial);
    JoinOrCreateRoom();
}

void GorathConnector::InitTutorialMatch(int tutorialMatchID, const PlayerGameSettings& local) {
    if (isConnected())
        return ThrowStatus("Cannot start tutorial match. State is " + EnumName(state));
    const TutorialMatchData* match = InterfaceStaticData::GetTutorialMatchData(tutorialMatchID);
    if (!match) {
        return Log::Error("Cannot start tutorial with tutorial ID: " +
                          std::to_string(tutorialMatchID));
    }
    Prepare(PlayerGameSettings(*match, local.username, local.countryID, false, local.gorathSkinID,
                               local.startingHealth, local.maxMana, local.numManaBundles,
                               local.maxManaBundles, local.numGorathPowers, local.maxGorathPowers,
                               local.ancientUnit, local.skillPoints),
            PlayerGameSettings(*match, "", "", true, 0, local.startingHealth, local.maxMana, 0, 0,
                               0, 0, -1, {}),
            tutorialMatchID);
    JoinOrCreateRoom();
}

void GorathConnector::InitTutorialMatch(int tutorialMatchID, std::string username,
                                        std::string countryID, int gorathSkinID, int startingHealth,
                                        int maxMana, int numManaBundles, int maxManaBundles,
                                        int numGorathPowers, int maxGorathPowers, int ancientUnit,
                                        std::vector<int> skillPoints) {
    const TutorialMatchData* match = InterfaceStaticData::GetTutorialMatchData(tutorialMatchID);
    if (!match) {
        return Log::Error("Cannot start tutorial with tutorial ID: " +
                          std::to_string(tutorialMatchID));
    }
    InitTutorialMatch(
        tutorialMatchID,
        PlayerGameSettings(*match, std::move(username), std::move(countryID), false, gorathSkinID,
                           startingHealth, maxMana, numManaBundles, maxManaBundles, numGorathPowers,
                           maxGorathPowers, ancientUnit, std::move(skillPoints)));
}

void GorathConnector::Prepare(const PlayerGameSettings& local,
                              std::optional<PlayerGameSettings> remote, int tutorialMatchID) {
    searchAgainTask.Stop();
    searchAgainUntil.reset();
    localPlayerGameSettings = local;
    remotePlayerGameSettings = std::move(remote);
    tutorialID = tutorialMatchID;
    offlineMode = remotePlayerGameSettings.has_value();
    autoStartGame = true;
    searchRanges = {anyRating};
    currentSearchRangeIndex = -1;
    lastMatchmakingTime = -1;
    Room().SetOfflineMode(offlineMode);
}

void GorathConnector::RestartMatch() {
    // Online too the search starts again from its narrowest range and its own start time: kept
    // from the last search, the index would skip every range and go straight to a room of its own.
    currentSearchRangeIndex = -1;
    Room().SetOfflineMode(offlineMode);
    if (offlineMode) return JoinOrCreateRoom();
    state = ConnectingToLobby;
    Room().Connect();
}

void GorathConnector::JoinOrCreateRoom() {
    const double now = Time::realtimeSinceStartup();
    if (currentSearchRangeIndex == -1) joinRoomStartTime = now;
    const bool hasTimedOut =
        now - joinRoomStartTime > InterfaceStaticData::gameSettings()->joinRoomTimeout;

    if (currentSearchRangeIndex + 1 < std::ssize(searchRanges) && !hasTimedOut) {
        state = Joining;
        const float range = searchRanges[++currentSearchRangeIndex];
        Room().JoinRandomRoom(Matchmaking::SearchFor(localPlayerGameSettings, range));
    } else {
        ThrowStatus("Creating room ...");
        state = CreatingRoom;
        Room().CreateRoom(Matchmaking::RoomFor(localPlayerGameSettings));
    }
}

void GorathConnector::OnJoinedLobby() {
    if (state != ConnectingToLobby) return;
    ThrowStatus("Connected to lobby. Joining room ...");
    JoinOrCreateRoom();
}

void GorathConnector::OnRandomJoinFailed() {
    // A failed look from the room this peer opened leaves it waiting there.
    if (state != Joining) return;
    ThrowStatus("No rooms to join. Try again ...");
    JoinOrCreateRoom();
}

void GorathConnector::OnJoinedRoom() {
    state = WaitingForOpponent;
    if (!levelLoadAsync) levelLoadAsync = Scenes::LoadInBackground("Game");

    if (offlineMode) {
        ThrowStatus("Joined room in offline mode ...");
        localPlayerGameSettings.SetPlayerID(offlineLocalPlayerID);
        remotePlayerGameSettings->SetPlayerID(offlineRemotePlayerID);
        return CompleteRoom();
    }
    localPlayerGameSettings.SetPlayerID(Room().actorNumber());
    ThrowStatus("Joined room with player ID: " + std::to_string(Room().actorNumber()));
    if (Room().peerCount() == Matchmaking::roomSize) return CompleteRoom();
    ThrowStatus("Waiting for other player ...");
    lookTask.Stop();
    if (Room().isMasterClient()) lookTask = StartTask(CoLookForOlderRoom());
}

Task GorathConnector::CoLookForOlderRoom() {
    // Two who search at the same moment each find nothing and open a room of their own. So the
    // opener goes on looking while it waits, and the relay moves it only into a room older than its
    // own: the later of the two joins the earlier, and the earlier waits on.
    const float range = searchRanges[std::max(currentSearchRangeIndex, 0)];
    while (true) {
        co_await RealSeconds(lookAgainSeconds);
        if (state != WaitingForOpponent || Room().peerCount() != 1) co_return;
        Room().JoinRandomRoom(Matchmaking::SearchFor(localPlayerGameSettings, range));
    }
}

void GorathConnector::OnPeerEntered(int) {
    // Only a room still waiting completes: once complete it is closed, and a peer reported later,
    // in the middle of the start or the match, would start the match a second time.
    if (state == WaitingForOpponent && Room().peerCount() == Matchmaking::roomSize) CompleteRoom();
}

void GorathConnector::CompleteRoom() {
    lookTask.Stop();
    Room().SetRoomOpen(false);
    // From here on the opponent may start and announce itself, which has to wait for the session.
    Room().SetDispatchPaused(true);
    state = ReadyToStart;
    ThrowStatus("All players are ready.");
    OnReadyToStart();
    if (autoStartGame) StartGame(false);
}

void GorathConnector::StartGame(bool force) {
    if (!force && (state == StartingGame || state == PlayingGame || state == GamePaused)) {
        return ThrowStatus("Cannot start game. State is " + EnumName(state));
    }
    if (state != ReadyToStart) return FallBackToComputer();

    Globals::SetLoggingEnabled(true);
    lastMatchmakingTime = static_cast<float>(Time::realtimeSinceStartup() - joinRoomStartTime);
    startTask = StartTask(CoStartGame());
}

void GorathConnector::FallBackToComputer() {
    ThrowStatus("No opponents found. Starting AI match ...");
    startTask.Stop();
    lookTask.Stop();
    Room().Disconnect();
    InitOfflinePlay(localPlayerGameSettings, PlayerGameSettings::CreateAI(localPlayerGameSettings));
}

bool GorathConnector::IsLoadingScene() const {
    return levelLoadAsync && !levelLoadAsync->isDone;
}

Task GorathConnector::CoStartGame() {
    state = StartingGame;
    do {
        co_await EndOfFrame();
    } while (IsLoadingScene());
    levelLoadAsync = nullptr;
    state = PlayingGame;

    co_await EndOfFrame();
    const PlayerGameSettings* remote =
        remotePlayerGameSettings ? &*remotePlayerGameSettings : nullptr;
    GameSceneController::instance()->Init(&localPlayerGameSettings, remote, tutorialID);
    Room().SetDispatchPaused(false);
}

void GorathConnector::EndGame(bool forceEndGame) {
    if (state != PlayingGame && !forceEndGame) {
        return ThrowStatus("Cannot end game. Game state is: " + EnumName(state), true);
    }
    state = GameEnded;
    ThrowStatus("Game ended");
    OnGameEnded();
}

void GorathConnector::LeaveGame() {
    ThrowStatus("Leaving room ...");
    Room().Disconnect();
}

void GorathConnector::CleanUp(Action<> callback) {
    // A start still pending would hand the session its players once the session's quit had
    // begun, and a battle would load into a scene that is being taken down: a match given up
    // before its start must not start.
    startTask.Stop();
    searchAgainTask.Stop();
    StartTask(CoCleanUp(std::move(callback)));
}

Task GorathConnector::CoCleanUp(Action<> callback) {
    while (IsLoadingScene()) co_await NextFrame();
    // The scene is spent, so the next room has to load its own.
    levelLoadAsync = nullptr;
    co_await EndOfFrame();
    if (const Ref<GameSceneController> session = FindComponent<GameSceneController>()) {
        session->Quit(false, nullptr);
    } else {
        // No battle scene, so no session to quit. One made only to quit would wake the battle's
        // rules and views over the menus and stop the menus' tweens with its own; of its quit,
        // only leaving the room applies here.
        LeaveGame();
    }
    if (callback) callback();
}

void GorathConnector::LeaveSilentRoom() {
    LeaveAndSearchAgain("The opponent did not announce itself. Searching again ...");
}

void GorathConnector::LeaveStalledRoom() {
    // A master waits on the guest for its ready report alone; a guest waits on the master for the
    // start as well.
    LeaveAndSearchAgain(Room().isMasterClient()
                            ? "The opponent did not report ready. Searching again ..."
                            : "The opponent did not start the match. Searching again ...");
}

void GorathConnector::LeaveAndSearchAgain(std::string status) {
    if (offlineMode) return;
    ThrowStatus(std::move(status));
    if (!searchAgainUntil)
        searchAgainUntil = Time::realtimeSinceStartup() + GameManager::TIME_LEFT_GAME_START;
    startTask.Stop();
    lookTask.Stop();
    // The room that is left stays closed to joiners, since it was complete, so the search finds
    // another.
    Room().Disconnect();
    searchAgainTask.Stop();
    searchAgainTask = StartTask(CoSearchAgain());
}

Task GorathConnector::CoSearchAgain() {
    // First the report of the disconnection, which takes the battle down.
    co_await NextFrame();
    const double left = *searchAgainUntil - Time::realtimeSinceStartup();
    if (left > 0) {
        RestartMatch();
        co_await RealSeconds(static_cast<float>(left));
        // An opponent found meanwhile plays, and one that stays silent is left again soon.
        if (state >= ReadyToStart) co_return;
    }
    FallBackToComputer();
}

void GorathConnector::OnJoinLobbyFailed() {
    ThrowStatus("Cannot join lobby. Disconnects now. Call Init to try again.", true);
}

void GorathConnector::OnPeerLeft(int) {
    ThrowStatus("Opponent disconnected.");
    OnOpponentDisconected();
}

void GorathConnector::OnDisconnected() {
    ThrowStatus("Disconnected from the room service.");
    OnDisconnect();
}

void GorathConnector::OnFailedToConnect(std::string_view cause) {
    ThrowStatus("Couldn't connect to the room service: " + std::string(cause));
    OnConnectionFailed();
}

void GorathConnector::OnConnectionFail(std::string_view cause) {
    ThrowStatus("Connection fail: " + std::string(cause));
    GameEvents::LogRoomConnectionFail(std::string(cause));
    OnConnectionFailed();
}

}  // namespace gorath
