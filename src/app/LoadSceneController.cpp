/*
 * Drives the start-up as a list of weighted, asynchronous steps: LoadDefault fills the loader's
 * list, RunLoader works through it, and Route picks the screen that follows. A step ends by
 * calling the done it was given, so a step that withholds it stops the list there. The controller
 * carries the state shared between steps, above all the load screen that the outputs write to and
 * Flash, the pending call that uncovers a faded screen. Later runs reuse the same object and
 * loader, so they pass through ClearForNewRun before any step is added.
 */
#include "app/LoadSceneController.h"

#include <functional>
#include <utility>

#include "app/GameManager.h"
#include "app/load/LoadModule.h"
#include "app/load/LoadScreen.h"
#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "devtools/DevStartUpData.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "foundation/SafeInvoke.h"
#include "foundation/config/Globals.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/Strings.h"
#include "platform/device/DeviceUtility.h"
#include "screens/lobby/LobbyScreen.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/tutorial/StoryframeScreen.h"
#include "service/model/LocalPlayer.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

using StartUpMode = DevStartUpData::DevStartUpMode;

constexpr int frameRate = 60;
constexpr float fadeSeconds = 0.5f;

UIController& ui() {
    return *UIController::instance();
}

}  // namespace

GORATH_REGISTER(LoadSceneController);

void LoadSceneController::Awake() {
    // Start and each later run use the loader without a check, so it has to exist from here on.
    loader = gameObject()->AddComponent<ProgressLoader>();
    UIController::instance()->InitializeUI();
    // Registers this one now: it could not be found once its object is inactive.
    instance();
}

void LoadSceneController::Start() {
    Screen::SetTargetFrameRate(frameRate);
    gameObject()->KeepAcrossLoads();
    LoadDefault();
}

void LoadSceneController::LoadDefault() {
    // Without this, a second call would append its steps to those of the call before.
    loader->ClearLoaderActions();
    switch (DevStartUpData::startUpMode()) {
        // RunFlash travels through RunLoader and Route as the callback, so the cover is lifted
        // only once the next screen has been pushed.
        case StartUpMode::MainMenu: AddDefaultSteps(); return RunLoader([this] { RunFlash(); });
        case StartUpMode::Lobby:
        case StartUpMode::InstantPlay:
            AddDeveloperSteps();
            // No load screen is pushed, so the outputs write nowhere until one exists.
            return loader->Load([this] { gameObject()->SetActive(false); },
                                std::bind_front(&LoadSceneController::ShowProgress, this),
                                std::bind_front(&LoadSceneController::ShowMessage, this));
    }
}

void LoadSceneController::AddStep(int weight, void (LoadSceneController::*step)(Action<>, Print),
                                  std::string message) {
    // Binding the member to this object leaves a callable that takes just done and print, which is
    // the form the loader's steps have.
    loader->AddLoadAction(weight, ProgressLoader::Step(std::bind_front(step, this)),
                          std::move(message));
}

// The order carries dependencies. DeviceUtility comes before OpenSaveStore, which asks it for the
// data path, and LoadOnlineSettings comes before SetServerAdapter, which reads an address that the
// settings may have replaced. SetServerAdapter in turn precedes Authenticating, which relies on
// its alreadyLoggedIn. The weights add up to 46: 20 here and 26 in LoadRecurrentStuff.
void LoadSceneController::AddDefaultSteps() {
    using Self = LoadSceneController;
    AddStep(1, &Self::ShowLoadScreen);
    loader->AddLoadAction(1, DeviceUtility::Init);
    AddStep(1, &Self::OpenSaveStore);
    loader->AddLoadAction(1, Strings::Init);
    AddStep(6, &Self::LoadSavrinAudio);
    loader->AddLoadAction(1, [] { GameManager::instance()->Init(); });
    loader->AddLoadAction(1, SetUpWebClient);
    AddStep(2, &Self::InitGooglePlayGames);
    AddStep(2, &Self::InitializeStatistics);
    // Decided while the list is built, not when the step would run, so the environment must be set
    // before the scene loads, as Launch does.
    if (Globals::serverState() == Globals::ServerState::LOCAL) AddStep(0, &Self::SetServerState);
    AddStep(1, &Self::LoadStrings);
    AddStep(1, &Self::LoadOnlineSettings);
    AddStep(1, &Self::LoadAgeGate);
    loader->AddLoadAction(1, [this] { SetServerAdapter(); });
    AddStep(0, &Self::InitAndCacheInterstitialAds);
    AddStep(0, &Self::InitializeVideoAdsSystem);
    LoadRecurrentStuff();
    // Last, so that the screen is covered when Route swaps screens.
    AddStep(0, &Self::FlashEffect);
}

void LoadSceneController::LoadRecurrentStuff() {
    using Self = LoadSceneController;
    AddStep(6, &Self::LoadGameData);
    AddStep(6, &Self::SetUpInAppPurchases);
    AddStep(6, &Self::CheckForNewAssets);
    AddStep(6, &Self::LoadAssets);
    AddStep(0, &Self::Authenticating);
    loader->AddLoadAction(0, LoadVexloUi);
    AddStep(0, &Self::LogStartSessionEvent);
    // The setting is read when the step runs, not when it is added: on a first start the save
    // store is not open yet while the list is being built.
    loader->AddLoadAction(0, [] {
        if (SaveGame::LocalSettings().hasLoggedInToGooglePlayGames)
            GameManager::PlayerProfile().LogInToGooglePlayGames();
    });
    loader->AddLoadAction(2, [] { Screen::SetNeverSleeps(false); });
}

// Ends in SetStartupMode, which chooses what comes next, so this list needs neither Route nor a
// fade. Its weights add up to 19, of which the last three steps hold 12.
void LoadSceneController::AddDeveloperSteps() {
    loader->AddLoadAction(1, DeviceUtility::Init, "Init Device Utility");
    AddStep(1, &LoadSceneController::OpenSaveStore, "Init SaveGame");
    loader->AddLoadAction(1, Strings::Init);
    AddStep(1, &LoadSceneController::LoadDefaultStrings);
    loader->AddLoadAction(1, [] { GameManager::instance()->Init(); }, "Initializing GameManager");
    loader->AddLoadAction(1, SetUpWebClient);
    AddStep(1, &LoadSceneController::LoadOnlineSettings);
    AddStep(4, &LoadSceneController::LoadGameData, "Loading GameData");
    AddStep(4, &LoadSceneController::LoadSavrinAudio, "Initializing Audio");
    loader->AddLoadAction(4, SetStartupMode, "Loading LobbyScene If Needed");
}

void LoadSceneController::RunLoader(Action<> callback) {
    loader->Load([this, callback] { Route(callback); },
                 std::bind_front(&LoadSceneController::ShowProgress, this),
                 std::bind_front(&LoadSceneController::ShowMessage, this));
}

void LoadSceneController::ShowProgress(float value) {
    if (loadScreen) loadScreen->Get<LoadModule>()->slider->SetValue(value);
}

void LoadSceneController::ShowMessage(const std::string& text) {
    if (loadScreen) loadScreen->Get<LoadModule>()->statusLabel->text = text;
}

// A missing profile is treated like one with no tutorial matches. With TutorialMatches at 1 the
// player already goes to the menu.
void LoadSceneController::Route(Action<> callback) {
    const std::shared_ptr<LocalPlayer> player = GameManager::PlayerProfile().Model;
    if (player && player->TutorialMatches > 0) return RouteToMenu(std::move(callback));
    // The first tutorial match has not been played: straight into it.
    ui().SetCamerasActive(true);
    ui().screenManager->PushScreen<LobbyScreen>([callback](LobbyScreen* lobby) {
        SafeInvoke(callback);
        lobby->StartGame(AncientUnitSelection{});
    });
}

// Dereferences the profile without a check, so it may only be called once Route has found one.
void LoadSceneController::RouteToMenu(Action<> callback) {
    const LocalPlayer& player = *GameManager::PlayerProfile().Model;
    if (player.TutorialCompleted && !player.TipsSeen.contains("TournamentUnlockedCelebration")) {
        // The story frame crosses the last rival out and leads to the tournament.
        ui().screenManager->PushScreen<StoryframeScreen>(
            [callback](StoryframeScreen*) { SafeInvoke(callback); });
    } else {
        ui().screenManager->PushScreen<FrontScreen>(
            [callback](FrontScreen*) { SafeInvoke(callback); });
    }
    // Nothing is left to do until the next run, when ClearForNewRun activates the object again.
    gameObject()->SetActive(false);
    ui().SetCamerasActive(true);
}

void LoadSceneController::RunFlash() {
    // Flash is emptied before the call, so one cover is lifted at most once, and the next
    // FlashEffect finds it empty and fades anew.
    SafeInvoke(std::exchange(Flash, nullptr));
}

void LoadSceneController::ClearForNewRun() {
    loader->ClearLoaderActions();
    // Deactivation ends every wait of the run before.
    gameObject()->SetActive(false);
    ui().ClearStack(true);
    gameObject()->SetActive(true);
    ui().gameObject()->SetActive(true);
}

// Runs just two steps, with weights 1 and 4; game data, assets and login stay as the start-up left
// them.
void LoadSceneController::FinishGame(Action<> callback) {
    Screen::SetNeverSleeps(false);
    ClearForNewRun();
    AddStep(1, &LoadSceneController::LoadOnlineSettings);
    loader->AddLoadAction(4, LoadVexloUi);
    RunLoader(std::move(callback));
}

void LoadSceneController::ResetData() {
    if (DevStartUpData::isDeveloperStart()) {
        // The developers' list installs no game service, so the recurring steps would ask the
        // placeholder, which has no profile to load and fails loudly. Their own list runs again
        // instead, which has no load screen.
        ClearForNewRun();
        return LoadDefault();
    }
    ClearForNewRun();
    // Called directly rather than as a step: the list is filled and run only after the new screen
    // is up, since the old one went with the cleared stack. The empty Print is fine because
    // ShowLoadScreen ignores it.
    ShowLoadScreen(
        [self = Retain(this)] {
            self->AddStep(1, &LoadSceneController::LoadOnlineSettings);
            self->LoadRecurrentStuff();
            self->AddStep(0, &LoadSceneController::FlashEffect);
            self->RunLoader([self] { self->RunFlash(); });
        },
        {});
}

void LoadSceneController::FlashEffect(Action<> done, Print) {
    // FinishFirstLogin may have left the screen covered already; a second fade would overwrite the
    // pending uncover call.
    if (Flash) return done();
    // The uncover call is stored before done runs, because done can lead straight through Route to
    // RunFlash, which needs it.
    ui().otherPopupManager->FadeUI(fadeSeconds, [self = Retain(this), done](Action<> uncover) {
        self->Flash = std::move(uncover);
        done();
    });
}

}  // namespace gorath
