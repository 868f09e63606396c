#pragma once

#include <string>

#include "app/ProgressLoader.h"
#include "foundation/singletons/Monoton.h"
#include "foundation/text/Strings.h"

namespace gorath {

class ContentBundleManager;
class DownloadResult;
class LoadScreen;

/// Runs the start-up from the scene "Load": it lists the steps, its loader works through them
/// behind the load screen, and at the end it sends the player on: into the first tutorial match, or
/// to the main menu. It lives for the whole run and runs a shorter list after each match, and the
/// recurring steps again when the service asks for a restart.
class LoadSceneController : public Monoton<LoadSceneController> {
public:
    using Print = ProgressLoader::Print;

    /// The full list, or the developers' list for a developer start.
    void LoadDefault();
    /// Starts again, after a change on the service's side.
    void ResetData();
    /// After a match, in the scene "MainMenu". `callback` runs once the next screen shows.
    void FinishGame(Action<> callback);

    Ref<ProgressLoader> loader;
    /// Once a step has shown it.
    Ref<LoadScreen> loadScreen;
    /// Uncovers the screen that a fade to black has left covered.
    Action<> Flash;
    /// Whether the backend login is known, so that the login choice need not be shown.
    bool alreadyLoggedIn = false;
    /// From the chooser until the chosen environment has answered: a failure until then leads
    /// back to the chooser, since an environment without a server would otherwise never let go.
    bool serverNotYetConfirmed = false;

private:
    void Awake() override;
    void Start() override;

    void AddStep(int weight, void (LoadSceneController::*step)(Action<>, Print),
                 std::string message = {});
    void AddDefaultSteps();
    void AddDeveloperSteps();
    void LoadRecurrentStuff();
    void RunLoader(Action<> callback);
    /// The loader's outputs: both write to the load screen's bar and line once it exists.
    void ShowProgress(float value);
    void ShowMessage(const std::string& text);
    void Route(Action<> callback);
    void RouteToMenu(Action<> callback);
    /// Puts away what the last run left, so that a new one can start.
    void ClearForNewRun();
    void RunFlash();

    // The steps, in LoadSceneSteps.cpp and LoadSceneLogin.cpp.
    void ShowLoadScreen(Action<> done, Print print);
    void OpenSaveStore(Action<> done, Print print);
    void LoadSavrinAudio(Action<> done, Print print);
    static void SetUpWebClient();
    void InitGooglePlayGames(Action<> done, Print print);
    void InitializeStatistics(Action<> done, Print print);
    void SetServerState(Action<> done, Print print);
    /// Shows the chooser on the load screen; `done` runs behind the progress module once chosen.
    void ChooseServer(Action<> done);
    void LoadStrings(Action<> done, Print print);
    void LoadDefaultStrings(Action<> done, Print print);
    /// Switches to the language; false when its table cannot be read, and the start has stopped.
    bool UseLanguage(const Strings::StringsLanguage& language);
    /// Ends the start where it is, for content that the game cannot do without: the load screen
    /// says what is wrong, and no step comes after. The texts may be what is missing, so the
    /// message is the program's own.
    void StopStart(const std::string& problem);
    void LoadOnlineSettings(Action<> done, Print print);
    void LoadAgeGate(Action<> done, Print print);
    void SetServerAdapter();
    void InitAndCacheInterstitialAds(Action<> done, Print print);
    void InitializeVideoAdsSystem(Action<> done, Print print);
    void LoadGameData(Action<> done, Print print);
    void SetUpInAppPurchases(Action<> done, Print print);
    void CheckForNewAssets(Action<> done, Print print);
    void LoadAssets(Action<> done, Print print);
    void PrewarmAssets(Action<> done, Print print);
    /// Starts one attempt of the bundle manager's, which answers through the callback given.
    using BundleAttempt = Action<Action<const DownloadResult&>>;
    /// Retries after a time-out or a lost connection, as often as the player asks.
    void RunBundleAttempt(BundleAttempt attempt, Action<> done, Print print);
    void Authenticating(Action<> done, Print print);
    void TryToLoginToFacebook(Action<> done, Action<Action<>> loadUser);
    void LoginChoiceMade(Action<> done, Action<Action<>> loadUser);
    void FinishFirstLogin(Action<> done);
    static void LoadVexloUi();
    void LogStartSessionEvent(Action<> done, Print print);
    void FlashEffect(Action<> done, Print print);
    static void SetStartupMode();

public:
    static std::string HashAdvertisingId(const std::string& advertisingID);
    static void InitializeAnalytics(const std::string& hashedId);
    static void InitializeAttribution(const std::string& hashedId);
    static void InitializeAnalyticsSDKs(const std::string& hashedId);
};

}  // namespace gorath
