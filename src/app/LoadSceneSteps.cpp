// The bodies of the start-up's steps, but for the login.

#include <filesystem>
#include <utility>

#include "app/GameManager.h"
#include "app/LoadSceneController.h"
#include "app/OnlineSettingsValues.h"
#include "app/bundles/ContentBundleManager.h"
#include "app/load/LoadModule.h"
#include "app/load/LoadScreen.h"
#include "backend/analytics/GameEvents.h"
#include "backend/auth/VexloAuth.h"
#include "backend/http/VexloWebClient.h"
#include "backend/statistics/Statistics.h"
#include "base/Log.h"
#include "base/codec/Hash.h"
#include "base/text/Format.h"
#include "base/text/Str.h"
#include "devtools/DevMatchFlow.h"
#include "devtools/DevStartUpData.h"
#include "devtools/InstantMatch.h"
#include "devtools/ServerChooseModule.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/Delay.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "gamedata/StaticDataManager.h"
#include "platform/ads/VideoAdsManager.h"
#include "platform/consent/AgeGateManager.h"
#include "platform/country/CountryManager.h"
#include "platform/device/DeviceUtility.h"
#include "platform/sdk/AdvertisingIdentifier.h"
#include "platform/sdk/EventSdk.h"
#include "platform/sdk/GamesPlatformSdk.h"
#include "service/DownloadResult.h"
#include "service/offline/DummyServerAdapter.h"
#include "service/online/HttpAdapter.h"
#include "service/online/ServerAdapter.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

bool IsLocal() {
    return Globals::serverState() == Globals::ServerState::LOCAL;
}

// Writes to the LIVE entry whichever environment is running; the other environments keep the
// addresses they have.
void AdoptLiveEndpoints(const OnlineSettingsValues::Settings& settings) {
    Globals::ServerSettings& live = Globals::settings().at(Globals::ServerState::LIVE);
    live.SERVER_URL = settings.serverURL;
    live.MASS_PUSH_NOTIFICATIONS_URL_DEFAULT = settings.massPushNotificationsUrl;
    live.ITEMMANAGER_URL_DEFAULT = settings.itemManagerUrl;
    live.STATISTICS_URL_DEFAULT = settings.statisticsUrl;
    live.VEXLO_AUTH_URL = settings.vexloAuthUrl;
}

/// What keeps the shipped design data from being read, if anything does.
std::optional<std::string> DesignDataProblem() {
    const std::string key =
        ContentFiles::Normalise(std::string(StaticDataManager::textAssetPath) + ".json");
    const std::string file = (ContentFiles::root() / key).string();
    try {
        // Read only to see whether it throws; the data itself is dropped.
        StaticDataManager::ReadBuiltIn();
        return std::nullopt;
    } catch (const std::exception& error) {
        // Checked only after the read has failed, to choose between two messages: a file that is
        // not there is named as missing, while one that exists is reported with the reader's own
        // error.
        const bool isMissing = !ContentFiles::Exists(key);
        return isMissing ? "The design data is missing: there is no " + file
                         : "The design data cannot be read: " + file + ": " + error.what();
    }
}

Uri UriOf(const std::string& text) {
    // Text that cannot be parsed becomes an empty Uri instead of an exception, so callers are not
    // stopped by a bad address.
    return Uri::TryParse(text).value_or(Uri());
}

}  // namespace

void LoadSceneController::ShowLoadScreen(Action<> done, Print) {
    UIController::instance()->screenManager->PushScreen<LoadScreen>(
        [self = Retain(this), done](LoadScreen* screen) {
            // Set before the module is activated, so that the loader's outputs have a screen by
            // the time done lets the next step begin.
            self->loadScreen = screen;
            screen->Activate<LoadModule>(done);
        });
}

void LoadSceneController::OpenSaveStore(Action<> done, Print) {
    // The folder depends on the environment through SaveTypePath. The two parts are joined as they
    // stand, with no separator added. The loaded settings are not needed here, so the callback
    // only ends the step.
    SaveGame::Init(DeviceUtility::GetUserDataPath() + Globals::serverSettings().SaveTypePath,
                   [done](GameSettings&) { done(); });
}

void LoadSceneController::LoadSavrinAudio(Action<> done, Print) {
    const Ref<GorathAudioManager> audio = GorathAudioManager::instance();
    audio->Load();
    // Loading goes on in the background and is polled here. The wait belongs to this object, so
    // deactivating it would end the wait and done would not run.
    ExtensionMethods::DelayUntilCondition(
        this, [audio] { return audio->isDone; },
        [self = Retain(this), audio, done] {
            // An empty error text means success. Any other text stops the start, and done is
            // deliberately not called after that.
            if (audio->error->empty()) return done();
            Log::Error("Could not load assets");
            self->StopStart("The sounds cannot be loaded: " + *audio->error + " in " +
                            ContentFiles::root().string());
        });
}

void LoadSceneController::SetUpWebClient() {
    VexloWebClient::InitAutomatically("gorath");
}

void LoadSceneController::InitGooglePlayGames(Action<> done, Print) {
    // The outcome of the sign-in is ignored: the game starts with or without the platform's
    // account.
    GamesPlatformSdk::instance().SignIn([done](bool) { done(); });
}

// The SDKs start exactly where the identifier becomes known: in the request's callback, or at the
// end of this function when no request could be made. The step ends with them, so while a request
// is open the list waits for its answer.
void LoadSceneController::InitializeStatistics(Action<> done, Print) {
    const auto startSdks = [done](const std::string& hashedId) {
        InitializeAnalytics(hashedId);
        InitializeAttribution(hashedId);
        done();
    };
    const bool asked = AdvertisingIdentifier::Request(
        [startSdks](const std::string& identifier, bool trackingEnabled, const std::string& error) {
            // The player's identifier is used only when tracking is allowed and no error came
            // back. With trackingEnabled false, for example, the default identifier is passed on
            // as it is, without hashing.
            const bool usable = trackingEnabled && error.empty();
            startSdks(usable ? HashAdvertisingId(identifier) : Globals::defaultAdvertisingId);
        });
    Statistics::Init(UriOf(Globals::serverSettings().STATISTICS_URL_DEFAULT));
    // Relies on Request not calling back when it returns false; if it did, the SDKs would start
    // twice and done would run twice.
    if (!asked) startSdks(Globals::defaultAdvertisingId);
}

// Writes each of the 32 hash bytes as two lowercase hex digits, which gives 64 characters. The
// padding matters: a byte of 10 becomes "0a", and without the zero different hashes could yield
// the same text.
std::string LoadSceneController::HashAdvertisingId(const std::string& advertisingID) {
    std::string hex;
    for (const std::uint8_t byte : Hash::Sha256(AsBytes(advertisingID)))
        hex += Format("{0:x2}", byte);
    return hex;
}

void LoadSceneController::InitializeAnalytics(const std::string& hashedId) {
    EventSdk::analytics().Start({.key = Globals::AnalyticsApiKey(),
                                 .userId = hashedId,
                                 .crashReporting = true,
                                 .logging = true,
                                 .logLevel = EventSdk::LogLevel::Verbose,
                                 .messaging = true});
}

void LoadSceneController::InitializeAttribution(const std::string& hashedId) {
    // Device tracking is switched off for an underage player, as the age gate stands at the moment
    // of this call.
    EventSdk::attribution().Start({.key = Globals::AttributionDevKey(),
                                   .appId = Globals::AttributionAppID,
                                   .userId = hashedId,
                                   .tracksDevice = !AgeGateManager::IsUnderage()});
}

void LoadSceneController::InitializeAnalyticsSDKs(const std::string& hashedId) {
    InitializeAnalytics(hashedId);
    InitializeAttribution(hashedId);
}

// Pushes a load screen of its own for the chooser. The flag is raised before the chooser appears,
// so that a failure in LoadOnlineSettings, which clears it once the settings step succeeds, leads
// back here rather than to a plain retry.
void LoadSceneController::SetServerState(Action<> done, Print) {
    UIController::instance()->screenManager->PushScreen<LoadScreen>(
        [self = Retain(this), done](LoadScreen* screen) {
            self->loadScreen = screen;
            self->serverNotYetConfirmed = true;
            self->ChooseServer(done);
        });
}

void LoadSceneController::ChooseServer(Action<> done) {
    // The reference is captured by the continuation below, which has to bring the progress module
    // back on this same screen.
    const Ref<LoadScreen> held = loadScreen;
    if (!held) return;
    // The chooser keeps the continuation until an environment has been chosen.
    held->Activate<ServerChooseModule>([held, done] { held->Activate<LoadModule>(done); });
}

void LoadSceneController::LoadStrings(Action<> done, Print) {
    // Lowercased because it is compared with the languages' prefixes: a device code of "FR"
    // selects a language whose prefix is "fr".
    const std::string country = Str::ToLower(CountryManager::GetDefaultCountryCodeFromDevice());
    // Stays in use when no prefix matches the device's country.
    Strings::StringsLanguage language = Strings::DefaultLanguage();
    for (const auto& known : Strings::languages()) {
        if (known.prefix != country) continue;
        language = known;
        break;
    }
    // On false, StopStart has already told the player why, and leaving done uncalled keeps the
    // later steps from running.
    if (UseLanguage(language)) done();
}

void LoadSceneController::LoadDefaultStrings(Action<> done, Print) {
    if (UseLanguage(Strings::DefaultLanguage())) done();
}

// Guards against three separate failures: no known language at all, a table that throws while
// being read, and a switch that returns normally but leaves no language set. Each one stops the
// start itself, so a caller only has to withhold done.
bool LoadSceneController::UseLanguage(const Strings::StringsLanguage& language) {
    // Used only to name the file in the messages; the language's own table is found by Strings.
    const std::filesystem::path defaultTable = ContentFiles::root() / "text/us_locale";
    // Without its table every button and line would be blank, which leaves the player nowhere.
    if (Strings::languages().empty()) {
        StopStart("The texts are missing: there is no " + defaultTable.string());
        return false;
    }
    try {
        Strings::SetLanguage(language);
    } catch (const std::exception& error) {
        StopStart(std::string("The texts cannot be read: ") + error.what());
        return false;
    }
    // An empty prefix after the switch is taken to mean that no table was loaded, although nothing
    // was thrown.
    if (Strings::Language().prefix.empty()) {
        StopStart("The texts are missing: there is no " + defaultTable.string());
        return false;
    }
    return true;
}

void LoadSceneController::StopStart(const std::string& problem) {
    // Logged before the screen is looked for, since a developer start may have no load screen and
    // the log is then the only place where the problem shows.
    Log::Error("The game cannot start. " + problem);
    if (!loadScreen) return;
    // The chooser may still be in front.
    const Ref<LoadModule> module = loadScreen->Activate<LoadModule>({});
    module->ShowProblem("The game cannot start. " + problem +
                        "\nInstalling the game again should repair it.");
}

// Success and the local environment both go on to the next step; elsewhere a failure offers a
// retry. The callbacks hold a retained reference to the controller, and each retry passes on the
// same done, so the list continues only once an attempt gets through.
void LoadSceneController::LoadOnlineSettings(Action<> done, Print print) {
    OnlineSettingsValues::instance()->Init([self = Retain(this), done,
                                            print](const DownloadResult& result) {
        if (result == DownloadResult::Success) {
            // Has to happen before done, because SetServerAdapter builds its login from these
            // addresses in a later step.
            AdoptLiveEndpoints(OnlineSettingsValues::current());
        } else if (!IsLocal()) {
            // Asks the same environment again. It is replaced below while a chosen environment has
            // yet to answer.
            Action<> retry = [=] { self->LoadOnlineSettings(done, print); };
            // Asking the same silent environment again would be all a developer could do,
            // for ever; the chooser offers the same one again, and every other one.
            if (self->serverNotYetConfirmed)
                retry = [=] { self->ChooseServer([=] { self->LoadOnlineSettings(done, print); }); };
            // Any failure is presented as a time-out here, whatever the result was, so that the
            // player gets the offer to retry.
            DownloadResult::TimedOut.ValidateTimeOut(retry);
            return;
        }
        // Also reached in the local environment after a failure, which counts as confirmed because
        // no server is needed there.
        self->serverNotYetConfirmed = false;
        done();
    });
}

void LoadSceneController::LoadAgeGate(Action<> done, Print) {
    // With nothing to ask, the step ends at once; otherwise the popup receives done and the list
    // waits for it.
    if (!AgeGateManager::shouldShowAgeGatePopup()) return done();
    UIController::instance()->otherPopupManager->ClearStack(true);
    AgeGateManager::ShowAgeGatePopup(done);
}

void LoadSceneController::SetServerAdapter() {
    if (IsLocal()) {
        return GameManager::instance()->SetServerAdapter(std::make_shared<DummyServerAdapter>());
    }
    // The adapter is built in layers: the login object signs for the HTTP layer, which the server
    // adapter talks through. Its files go to a folder of their own under the user's data.
    const auto auth = std::make_shared<VexloAuth>(
        UriOf(Globals::serverSettings().VEXLO_AUTH_URL), DeviceUtility::GetUserDataPath() + "/Auth",
        VexloAuthPlatforms::Anonymous | VexloAuthPlatforms::Facebook);
    GameManager::instance()->SetServerAdapter(
        std::make_shared<ServerAdapter>(std::make_shared<HttpAdapter>(auth)));
    // Any state other than None counts as a login from before, so Authenticating tries it without
    // asking the player. If the backend refuses it, the login choice appears after all.
    alreadyLoggedIn = auth->state() != VexloAuthState::None;
}

void LoadSceneController::InitAndCacheInterstitialAds(Action<> done, Print) {
    done();
}

void LoadSceneController::InitializeVideoAdsSystem(Action<> done, Print) {
    // Asking for the manager makes it, and that starts the ad mediation.
    VideoAdsManager::instance().Init();
    // Caching is only started here; the step ends right after it, so a slow or failed download
    // does not hold up the start.
    VideoAdsManager::instance().StartCachingVideo();
    done();
}

void LoadSceneController::LoadGameData(Action<> done, Print print) {
    print(Strings::Get(StringID::LOADSCENE_STATIC_DATA));
    const auto self = Retain(this);
    // Carries the same done and print into the next attempt, and the retained reference keeps the
    // controller alive until then.
    const Action<> retry = [self, done, print] { self->LoadGameData(done, print); };
    GameManager::instance()->GetGameData([=](const DownloadResult& result, const auto&) {
        // Here the design data comes from the content, and asking again would fail again.
        if (IsLocal() && result == DownloadResult::Failure) {
            // Reads the content once more just to learn the reason. If that finds nothing wrong,
            // the result goes through the ordinary validation below.
            if (const std::optional<std::string> problem = DesignDataProblem())
                return self->StopStart(*problem);
        }
        result.Validate({.success = done, .retry = retry});
        // Printed after the validation, so this is the line left on the load screen when the data
        // could not be fetched.
        if (result == DownloadResult::Failure) print("Failed to retrieve GameData");
    });
}

void LoadSceneController::SetUpInAppPurchases(Action<> done, Print) {
    // The result is ignored, so a shop that cannot be reached does not keep the player out of the
    // game.
    GameManager::PlayerProfile().InitializeInAps([done](const DownloadResult&) { done(); });
}

void LoadSceneController::CheckForNewAssets(Action<> done, Print print) {
    print(Strings::Get(StringID::LOADSCENE_CHECKING_ASSETS));
    // Takes no callback, so the step ends without waiting for an outcome; the LoadAssets step that
    // follows does wait for its own.
    ContentBundleManager::instance()->CheckForNewAssets();
    done();
}

void LoadSceneController::LoadAssets(Action<> done, Print print) {
    const BundleAttempt attempt = [](Action<const DownloadResult&> callBack) {
        // The download's own progress is dropped, so the bar does not move while the packs are
        // being fetched.
        ContentBundleManager::instance()->DownloadAllGorathPacks(std::move(callBack), [](float) {});
    };
    RunBundleAttempt(attempt, std::move(done), print);
}

void LoadSceneController::PrewarmAssets(Action<> done, Print print) {
    // Wrapped as an attempt so that RunBundleAttempt can start the same work again after a lost
    // connection.
    const BundleAttempt attempt = [](Action<const DownloadResult&> onComplete) {
        ContentBundleManager::instance()->PrewarmAssets(std::move(onComplete));
    };
    RunBundleAttempt(attempt, std::move(done), print);
}

void LoadSceneController::RunBundleAttempt(BundleAttempt attempt, Action<> done, Print print) {
    print(Strings::Get(StringID::LOADSCENE_LOADING_ASSETS));
    // Starts over with the same attempt, which is why an attempt is a callable that can be run
    // repeatedly and not a call already under way.
    const Action<> retry = [self = Retain(this), attempt, done, print] {
        self->RunBundleAttempt(attempt, done, print);
    };
    attempt([=](const DownloadResult& result) {
        // Only success continues the list. A time-out and a lost connection each offer another
        // attempt, while a plain failure is given no retry, so the list stays at this step.
        result.ValidateSuccess(done)
            .ValidateTimeOut(retry)
            .ValidateCouldNotConnect(retry)
            .ValidateFailure();
    });
}

void LoadSceneController::LoadVexloUi() {
    UIController::instance()->Preload();
}

void LoadSceneController::LogStartSessionEvent(Action<> done, Print) {
    // Both events are sent without waiting for an answer. In the recurring list this comes after
    // Authenticating, so the profile has been loaded by then.
    GameEvents::LogSessionEvent(true);
    GameEvents::LogConsentEvent("DailyStart", AttributionNames::DailyStart, "AllowedUserIdLog");
    done();
}

// The last of the developers' steps. It decides where a developer start ends up: directly in a
// match for InstantPlay, otherwise in the developers' lobby.
void LoadSceneController::SetStartupMode() {
    Globals::SetLoggingEnabled(DevStartUpData::isLoggingEnabled());
    // A developer start has no menus to show a match's outcome or to lead back from it, so this
    // takes their place; without it the match would end on a screen with no way on.
    DevMatchFlow::Install();
    // Comes after the match flow is installed, because this branch may go straight into a match
    // that will need it at its end.
    if (DevStartUpData::startUpMode() == DevStartUpData::DevStartUpMode::InstantPlay)
        return StartInstantMatch();
    Scenes::Load("DevLobby");
}

}  // namespace gorath
