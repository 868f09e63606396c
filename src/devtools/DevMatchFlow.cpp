/*
 * Runs everything around a developer's match from one component that survives scene loads. Update
 * polls the room and the connector to raise or drop the waiting page, while connector and battle
 * events bring up the failure and result pages. Pages change through Show, which keeps shownPage
 * in step with what is active. NoteResults has to run before the game-over screen is asked for,
 * because hasWon picks its page and sound. Both Escape on a page and the battle's own request end
 * in ReturnToLobby, whose task holds isReturning up so that polling and new pages pause until the
 * lobby is loaded.
 */
#include "devtools/DevMatchFlow.h"

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/results/GameResults.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "engine/room/RoomClient.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "foundation/sound/GorathAudioManager.h"

namespace gorath {
namespace {

using State = GorathConnector::GorathConnectorState;

// The comparison relies on the order in which the connector's states are declared: those up to
// WaitingForOpponent count as searching.
bool IsSearchingOnline() {
    const RoomClient& room = RoomClient::instance();
    return room.isConnected() && !room.offlineMode() &&
           GorathConnector::instance()->state <= State::WaitingForOpponent;
}

/// From then on the battle reports a lost connection by itself.
bool HasBattleBegun() {
    // Without a scene controller no battle scene is up yet, which counts as not begun.
    const Ref<GameSceneController> session = FindComponent<GameSceneController>();
    return session && session->isIntroStarted;
}

void StopBattleSounds(float fadeSeconds) {
    GorathAudioManager::GetCoreGameAudio().battleMusic.Stop(fadeSeconds);
    GorathAudioManager::GetCoreGameAudio().ambience.Stop(fadeSeconds);
}

}  // namespace

void DevMatchFlow::Describe(Fields<DevMatchFlow>& fields) {
    fields.Base<Component>();
    fields.Add("searching", &DevMatchFlow::searching);
    fields.Add("unreachable", &DevMatchFlow::unreachable);
    fields.Add("victory", &DevMatchFlow::victory);
    fields.Add("defeat", &DevMatchFlow::defeat);
    fields.Add("curtain", &DevMatchFlow::curtain);
    fields.Add("searchStatus", &DevMatchFlow::searchStatus);
    fields.Add("failureStatus", &DevMatchFlow::failureStatus);
    fields.Add("victoryFigures", &DevMatchFlow::victoryFigures);
    fields.Add("defeatFigures", &DevMatchFlow::defeatFigures);
    fields.Add("curtainSeconds", &DevMatchFlow::curtainSeconds);
    fields.Operation("ReturnToLobby", &DevMatchFlow::ReturnToLobby);
}
GORATH_REGISTER(DevMatchFlow);

// Repeated calls leave the existing instance alone. It must outlive scene loads, since
// CoReturnToLobby still has its curtain to lower after loading the lobby.
void DevMatchFlow::Install() {
    if (FindComponent<DevMatchFlow>()) return;
    Instantiate(Resources::LoadTemplate("devtools/match_flow").get())->KeepAcrossLoads();
}

void DevMatchFlow::Awake() {
    InGameEvents::OnGameOver().Connect(this, &DevMatchFlow::NoteResults);
    InGameEvents::ShowGameOverScreen().Connect(this, [this] {
        if (isReturning) return;
        Show(hasWon ? victory : defeat);
        const MainMenuAudio& sounds = GorathAudioManager::GetMainMenuAudio();
        (hasWon ? sounds.OnGameOverVictory : sounds.OnGameOverDefeat).Play();
    });
    InGameEvents::ReturnToMainMenu().Connect(this, &DevMatchFlow::ReturnToLobby);

    const Ref<GorathConnector> connector = GorathConnector::instance();
    connector->OnConnectionFailed.Connect(this, &DevMatchFlow::OnConnectionFailed);
    connector->OnDisconnect.Connect(this, &DevMatchFlow::OnDisconnect);
}

void DevMatchFlow::Update() {
    if (isReturning) return;
    const Ref<GorathConnector> connector = GorathConnector::instance();
    if (IsSearchingOnline()) {
        Show(searching);
        searchStatus->text = connector->currentStatus;
    } else if (shownPage == searching) {
        // Takes down the waiting page alone; a result or failure page has to stay although the
        // search is over too.
        Show(nullptr);
    }
    // An instant online match leaves its start to us.
    if (connector->state == State::ReadyToStart && connector->isConnected())
        connector->StartGame(false);
    // Escape works only while a page is up, so during play without a page it does nothing here.
    if (shownPage && Input::GetKeyDown(Key::Escape)) ReturnToLobby();
}

// Any state other than Win counts as a defeat. The figures go to the page that will show, one per
// line: 12 units, 5 spells and 1 cannon read as 12, 5 and 1.
void DevMatchFlow::NoteResults(const GameResults& results) {
    const PlayerResult& own = *results.local;
    hasWon = own.gameStateType == PlayerResult::GameStateType::Win;
    (hasWon ? victoryFigures : defeatFigures)->text =
        Format("{0}\n{1}\n{2}", own.unitsSpawnedCount, own.spellsCastedCount, own.cannonsCaptured);
}

void DevMatchFlow::OnConnectionFailed() {
    if (isReturning || HasBattleBegun()) return;
    failureStatus->text = GorathConnector::instance()->currentStatus;
    Show(unreachable);
}

void DevMatchFlow::OnDisconnect() {
    // A failure that came first has told the cause.
    if (shownPage != unreachable) OnConnectionFailed();
}

// Asking for the page already shown changes nothing, which lets Update call this every frame. A
// null page hides the current one.
void DevMatchFlow::Show(GameObject* page) {
    if (shownPage.get() == page) return;
    if (shownPage) shownPage->SetActive(false);
    shownPage = page;
    if (page) page->SetActive(true);
}

void DevMatchFlow::ReturnToLobby() {
    if (!isReturning) StartTask(CoReturnToLobby());
}

Task DevMatchFlow::CoReturnToLobby() {
    isReturning = true;
    Time::SetTimeScale(1);
    StopBattleSounds(curtainSeconds);
    curtain->SetActive(true);
    co_await Seconds(curtainSeconds);

    // The task and the clean-up callback share ownership of the flag, so it stays valid whichever
    // of them is finished first.
    const auto isCleanedUp = std::make_shared<bool>(false);
    GorathConnector::instance()->CleanUp([isCleanedUp] { *isCleanedUp = true; });
    while (!*isCleanedUp || FindComponent<GameSceneController>()) co_await NextFrame();
    // The room reports its end a frame later.
    co_await NextFrame();

    Scenes::Load("DevLobby");
    co_await NextFrame();
    // The page goes while the curtain still covers the screen, and isReturning drops last so that
    // Update reacts to nothing halfway through.
    Show(nullptr);
    curtain->SetActive(false);
    isReturning = false;
}

}  // namespace gorath
