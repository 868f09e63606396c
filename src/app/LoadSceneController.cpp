#include "app/LoadSceneController.h"

#include <functional>
#include <utility>

#include "app/GameManager.h"
#include "app/OnlineSettingsValues.h"
#include "backend/http/VexloWebClient.h"
#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "devtools/DevMatchFlow.h"
#include "devtools/DevStartUpData.h"
#include "devtools/InstantMatch.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/Delay.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "platform/device/DeviceUtility.h"
#include "service/DownloadResult.h"
#include "ui/framework/UIController.h"

namespace gorath {
namespace {

using StartUpMode = DevStartUpData::DevStartUpMode;

constexpr int frameRate = 60;

void AdoptLiveEndpoints(const OnlineSettingsValues::Settings& settings) {
    Globals::ServerSettings& live = Globals::settings().at(Globals::ServerState::LIVE);
    live.SERVER_URL = settings.serverURL;
    live.MASS_PUSH_NOTIFICATIONS_URL_DEFAULT = settings.massPushNotificationsUrl;
    live.ITEMMANAGER_URL_DEFAULT = settings.itemManagerUrl;
    live.STATISTICS_URL_DEFAULT = settings.statisticsUrl;
    live.VEXLO_AUTH_URL = settings.vexloAuthUrl;
}

}  // namespace

GORATH_REGISTER(LoadSceneController);

void LoadSceneController::Awake() {
    loader = gameObject()->AddComponent<ProgressLoader>();
    UIController::instance();
    // Registers this one now: it could not be found once its object is inactive.
    instance();
}

void LoadSceneController::Start() {
    Screen::SetTargetFrameRate(frameRate);
    LoadDefault();
}

void LoadSceneController::LoadDefault() {
    if (!DevStartUpData::isDeveloperStart()) {
        Log::Info("There are no menus yet, so the game opens in the lobby.");
        DevStartUpData::SetStartUpMode(StartUpMode::Lobby);
    }
    loader->ClearLoaderActions();
    AddDeveloperSteps();
    // The scene's splash has no bar, but the steps keep their pace.
    loader->Load([this] { gameObject()->SetActive(false); }, [](float) {});
}

void LoadSceneController::ResetData() {
    // Deactivation ends every wait of the run before.
    gameObject()->SetActive(false);
    UIController::instance()->ClearStack(true);
    gameObject()->SetActive(true);
    // The lobby puts the menus away, and a step that fails needs their popups.
    UIController::instance()->gameObject()->SetActive(true);
    LoadDefault();
}

void LoadSceneController::AddStep(int weight, void (LoadSceneController::*step)(Action<>, Print),
                                  std::string message) {
    loader->AddLoadAction(weight, ProgressLoader::Step(std::bind_front(step, this)),
                          std::move(message));
}

void LoadSceneController::AddDeveloperSteps() {
    loader->AddLoadAction(1, DeviceUtility::Init, "Init Device Utility");
    AddStep(1, &LoadSceneController::OpenSaveStore, "Init SaveGame");
    loader->AddLoadAction(1, Strings::Init);
    loader->AddLoadAction(1, [] { Strings::SetLanguage(Strings::DefaultLanguage()); });
    loader->AddLoadAction(1, [] { GameManager::instance()->Init(); }, "Initializing GameManager");
    loader->AddLoadAction(1, SetUpWebClient);
    AddStep(1, &LoadSceneController::LoadOnlineSettings);
    AddStep(4, &LoadSceneController::LoadGameData, "Loading GameData");
    AddStep(4, &LoadSceneController::LoadSavrinAudio, "Initializing Audio");
    loader->AddLoadAction(4, SetStartupMode, "Loading LobbyScene If Needed");
}

void LoadSceneController::OpenSaveStore(Action<> done, Print) {
    SaveGame::Init(DeviceUtility::GetUserDataPath() + Globals::serverSettings().SaveTypePath,
                   [done](GameSettings&) { done(); });
}

void LoadSceneController::SetUpWebClient() {
    VexloWebClient::InitAutomatically("gorath");
}

void LoadSceneController::LoadOnlineSettings(Action<> done, Print print) {
    OnlineSettingsValues::instance()->Init(
        [self = Retain(this), done, print](const DownloadResult& result) {
            if (result == DownloadResult::Success) {
                AdoptLiveEndpoints(OnlineSettingsValues::current());
            } else if (Globals::serverState() != Globals::ServerState::LOCAL) {
                DownloadResult::TimedOut.ValidateTimeOut(
                    [=] { self->LoadOnlineSettings(done, print); });
                return;
            }
            done();
        });
}

void LoadSceneController::LoadGameData(Action<> done, Print print) {
    print(Strings::Get(StringID::LOADSCENE_STATIC_DATA));
    const Action<> retry = [self = Retain(this), done, print] { self->LoadGameData(done, print); };
    GameManager::instance()->GetGameData([=](const DownloadResult& result, const auto&) {
        result.ValidateSuccess(done)
            .ValidateFailure()
            .ValidateUpdateTheApp()
            .ValidateServerRunningOldVersion()
            .ValidateTimeOut(retry)
            .ValidateCouldNotConnect(retry);
        if (result == DownloadResult::Failure) print("Failed to retrieve GameData");
    });
}

void LoadSceneController::LoadSavrinAudio(Action<> done, Print) {
    const Ref<GorathAudioManager> audio = GorathAudioManager::instance();
    audio->Load();
    ExtensionMethods::DelayUntilCondition(
        this, [audio] { return audio->isDone(); },
        [audio, done] {
            if (audio->error().empty()) return done();
            Log::Error("Could not load assets");
        });
}

void LoadSceneController::SetStartupMode() {
    Globals::SetLoggingEnabled(DevStartUpData::isLoggingEnabled());
    DevMatchFlow::Install();
    if (DevStartUpData::startUpMode() == StartUpMode::InstantPlay) return StartInstantMatch();
    Scenes::Load("DevLobby");
}

}  // namespace gorath
