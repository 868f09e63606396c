// The way in, as a player takes it: from the launch through the chooser, the age gate, the consent
// and the login choice to the main menu, and back there after a match or a restart.

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

#include <filesystem>
#include "app/GameManager.h"
#include "app/LoadSceneController.h"
#include "app/OnlineSettingsValues.h"
#include "app/load/LoadModule.h"
#include "app/load/LoadScreen.h"
#include "app/load/LoginModule.h"
#include "drive/script/Script.h"
#include "engine/scene/Time.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/storage/SaveGame.h"
#include "platform/sdk/AdvertisingIdentifier.h"
#include "platform/sdk/EventSdk.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "platform/social/SocialManager.h"
#include "screens/lobby/LobbyScreen.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/tutorial/StoryframeScreen.h"
#include "service/DownloadResult.h"

#include "engine/render/Camera.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/UserFolders.h"
#include "engine/widgets/Label.h"
#include "service/model/LocalPlayer.h"
#include "support/ExpectedErrors.h"
#include "support/game/FirstRun.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

/// Answers the chooser with Local, and the login choice as a guest. The menu is in front once its
/// hero wears its skin, a frame after it appears.
constexpr const char* toTheMenu = R"(
    wait-for Guest 20
    wait 1
    tap Guest
    wait-for _FrontScreen 20
    wait 0.2)";

// Each test begins on an empty device and may call NewRun to start the game again on the files it
// has written. The script is driven frame by frame, and its parts are reached through the game's
// singletons, which belong to the current run only.
class WayInTest : public testing::Test {
protected:
    WayInTest() {
        // Done once for a test and not in NewRun, so that a second run finds the save files of the
        // first.
        std::filesystem::remove_all(UserFolders::Data());
        NewRun();
    }

    /// A new process on the same device: the files stay, all else is new.
    void NewRun() {
        // Work from the old run must finish before its world is destroyed, since a task may still
        // refer to it.
        if (script) ThreadPooling::WaitForWorkers();
        script.reset();
        script.emplace(1, report);
        // Refused at once, as the shipped host is by the resolver: no wait for the time-out.
        for (auto& [state, endpoints] : Globals::settings())
            endpoints.ONLINE_SETTINGS_URL = "http://127.0.0.1:9/";
    }

    void Play(const std::string& lines) { script->Run(lines, "test"); }

    /// Waits for the object, keeping the workers in step with the frames as a player's machine
    /// would: they run in real time, which the stepped frames outrun.
    void Await(const std::string& name) {
        // A failed assertion leaves only this helper; the test goes on with its next line. The
        // object's name is printed to show which wait ran out.
        ASSERT_TRUE(script->StepUntil(
            [&] {
                ThreadPooling::WaitForWorkers();
                return bool(GameObject::Find(name));
            },
            30))
            << name;
    }
    static UIController& ui() { return *UIController::instance(); }
    static const LocalPlayer& player() { return *GameManager::PlayerProfile().Model; }
    template <class T>
    static bool IsCurrent() {
        // False as well when a screen of another type is in front, because the cast then gives an
        // empty reference.
        return bool(ui().screenManager->currentScreen.As<T>());
    }

    /// The player as the service keeps them, with these changes.
    static void ChangePlayer(const std::function<void(LocalPlayer&)>& change) {
        // Works on a copy and then replaces the whole model, so code that holds the old player
        // keeps an unchanged one. References returned by player() before this call must not be
        // used after it.
        auto changed = std::make_shared<LocalPlayer>(player());
        change(*changed);
        GameManager::PlayerProfile().Model = changed;
    }

    // Declared ahead of the script that is built with it, so it is destroyed after the script.
    Json report;
    std::optional<drive::Script> script;
};

TEST_F(WayInTest, AsksTheAgeAndConsentOnlyAtTheFirstStart) {
    // The first script launches the game and gives the first-start answers, among them the age and
    // the consent. The second goes on from there to the menu.
    Play(firstRun);
    Play(toTheMenu);
    EXPECT_EQ(SaveGame::LocalSettings().userAge, 18);
    EXPECT_TRUE(SaveGame::LocalSettings().behavioralAdsAllowed);
    EXPECT_TRUE(SaveGame::LocalSettings().crossPromotionAllowed);
    EXPECT_TRUE(IsCurrent<FrontScreen>());
    EXPECT_EQ(SocialNetworkSdk::instance().logins, 0)
        << "a guest is not sent to the social network";
    // The desktop has no advertising identifier, so the SDKs know the player by zeros.
    EXPECT_EQ(EventSdk::analytics().options.userId, Globals::defaultAdvertisingId);
    EXPECT_EQ(EventSdk::analytics().options.key, Globals::AnalyticsApiKey());
    const EventSdk::Options& analytics = EventSdk::analytics().options;
    EXPECT_TRUE(analytics.crashReporting && analytics.logging && analytics.messaging);
    EXPECT_EQ(analytics.logLevel, EventSdk::LogLevel::Verbose);
    EXPECT_EQ(EventSdk::attribution().options.userId, Globals::defaultAdvertisingId);
    // It starts before the age gate, so at the first start the age is not known yet.
    EXPECT_FALSE(EventSdk::attribution().options.tracksDevice);
    EXPECT_EQ(EventSdk::analytics().recentEvents.back().name, "DailyStart");

    // The files stay, so the age and the consent given above are known when this run starts.
    NewRun();
    // Must be in place before the launch, because the identifier is handed to the SDKs during
    // start-up. This run then reports the hash of "abc" where the first one reported zeros.
    AdvertisingIdentifier::Install([](const AdvertisingIdentifier::Answer& answer) {
        answer("abc", true, "");
        return true;
    });
    const double launched = Time::unscaledTime();
    Play("launch --size 1280x720");
    // Await is used in place of the script's wait-for because it drains the workers before
    // looking, which keeps the measured time from depending on how fast the machine is.
    Await("Local");
    Play("tap Local");
    Await("Guest");
    Play("wait 0.7\ntap Guest");
    Await("_FrontScreen");
    const double secondsToMenu = Time::unscaledTime() - launched;
    EXPECT_FALSE(GameObject::Find("_AgeGatePopup")) << "asked once only";
    EXPECT_EQ(SaveGame::LocalSettings().userAge, 18);
    EXPECT_EQ(EventSdk::analytics().options.userId, LoadSceneController::HashAdvertisingId("abc"));
    // The age is on file by now, so unlike at the first start it is known when the attribution SDK
    // starts.
    EXPECT_TRUE(EventSdk::attribution().options.tracksDevice);
    // Recorded with the test's result for comparison and not held against a limit.
    RecordProperty("secondsToMenu", std::to_string(secondsToMenu));
}

TEST_F(WayInTest, TheSocialButtonLogsInOrLeavesTheChoiceOpen) {
    Play(firstRun);
    Play("wait-for Guest 20\nwait 1");
    SocialNetworkSdk& sdk = SocialNetworkSdk::instance();
    // Set before the tap, because it decides how the simulated network answers the login that the
    // tap starts.
    sdk.nextLogin = SocialNetworkSdk::LoginAnswer::Error;
    // The error must be dismissed before the choice can be used again, hence the tap on OK and the
    // pause after it.
    Play("tap Social\nwait-text OK 5\nwait 0.5\ntap-text OK\nwait 0.5");
    EXPECT_FALSE(sdk.isLoggedIn());
    EXPECT_TRUE(GameObject::Find("Guest")) << "the choice stays open";

    // The same button in the same run now succeeds, which shows that the earlier error left
    // nothing behind that blocks a login.
    sdk.nextLogin = SocialNetworkSdk::LoginAnswer::Success;
    Play("tap Social\nwait-for _FrontScreen 20");
    EXPECT_TRUE(sdk.isLoggedIn());
    EXPECT_EQ(GameManager::SocialManager().firstName, "Guest");
}

TEST_F(WayInTest, AfterAMatchRoutesByTheTutorialOnceTheLoaderHasRun) {
    Play(firstRun);
    Play(toTheMenu);
    struct Case {
        int tutorialMatches;
        bool completed;
        bool celebrationSeen;
        bool toLobby;
    };
    // Traced through the expectations: no matches played leads to the lobby; 3 matches without
    // completion lead to the front screen; a completed tutorial leads there too if the celebration
    // was seen, and otherwise to the story frame.
    for (const Case& c : {Case{0, false, false, true}, Case{3, false, false, false},
                          Case{12, true, true, false}, Case{12, true, false, false}}) {
        ChangePlayer([&](LocalPlayer& player) {
            player.TutorialMatches = c.tutorialMatches;
            player.TutorialCompleted = c.completed;
            // The copy carries over the tips of the case before, so they are cleared before this
            // case's own is added.
            player.TipsSeen.clear();
            if (c.celebrationSeen) player.TipsSeen.insert("TournamentUnlockedCelebration");
        });
        // Puts the menus in the state of a running match, so that the camera check at the end
        // shows that FinishGame has switched them on again.
        ui().SetCamerasActive(false);
        int fadeOuts = 0;
        LoadSceneController::instance()->FinishGame([&] { ++fadeOuts; });
        // The condition never holds, so this simply steps 2.9 seconds and its result is of no
        // interest. The fade-out must not have come by then.
        script->StepUntil([] { return false; }, 2.9);
        EXPECT_EQ(fadeOuts, 0) << "the loader takes three seconds";
        // Waits for a count of exactly one. The routing is checked only afterwards, because the
        // next screen is settled by the time the loader fades out.
        EXPECT_TRUE(script->StepUntil([&] { return fadeOuts == 1; }, 20)) << c.tutorialMatches;
        // The story frame ends the tutorial, and leads to the tournament's celebration.
        const bool toStoryframe = c.completed && !c.celebrationSeen;
        EXPECT_EQ(IsCurrent<LobbyScreen>(), c.toLobby) << c.tutorialMatches;
        EXPECT_EQ(IsCurrent<StoryframeScreen>(), toStoryframe) << c.tutorialMatches;
        EXPECT_EQ(IsCurrent<FrontScreen>(), !c.toLobby && !toStoryframe) << c.tutorialMatches;
        EXPECT_TRUE(ui().camera2DBack->enabled());
    }
}

TEST_F(WayInTest, TheTestToolsReplayTheTutorialFromItsFirstMatch) {
    Play(firstRun);
    Play(toTheMenu);
    // The menu first brings up an offer that covers it, so "Not now" is tapped before the test
    // tools are opened. Taking the tutorial's minimum and closing the window is enough to start a
    // battle.
    Play(R"(
        wait-text "Not now" 10
        wait 1
        tap-text "Not now"
        wait 3
        tap MetaTest
        wait-for Frame/Tutorial/Min 5
        wait 0.5
        tap Frame/Tutorial/Min
        tap Frame/Close
        wait-battle)");
    // The battle is under way but not finished, so the count still stands at the first match.
    EXPECT_EQ(player().TutorialMatches, 0);
    EXPECT_FALSE(player().TutorialCompleted);
}

TEST_F(WayInTest, TheServiceErrorsRestartTheLoadBehindTheLoadScreen) {
    Play(firstRun);
    Play(toTheMenu);
    // Each entry raises an error the way a caller of the service would: a plain failure, a failure
    // with the code for changed settings, and a server of another version. All three must end in
    // the same restart.
    const std::vector<Action<>> restarts = {
        [] { DownloadResult::Failure.ValidateFailure(); },
        [] {
            DownloadResult::Failure.WithCode(DownloadResult::SETTINGS_UPDATED).ValidateFailure();
        },
        [] { DownloadResult::ServerRunningOldVersion.ValidateServerRunningOldVersion(); }};
    for (const Action<>& restart : restarts) {
        restart();
        // Nothing restarts until the player confirms. The load screen must then come into view
        // before the menu does.
        Play("wait 0.5\ntap-text OK\nwait-for _LoadScreen 5");
        EXPECT_TRUE(IsCurrent<LoadScreen>());
        // The player has logged in already, so the choice is not offered again.
        Play("wait-for _FrontScreen 20");
        EXPECT_FALSE(GameObject::Find("Guest"));
    }
}

TEST_F(WayInTest, AFailedLoadOfTheDesignDataIsOfferedAgainUntilItArrives) {
    for (const DownloadResult& result :
         {DownloadResult::TimedOut, DownloadResult::CouldNotConnectServer}) {
        NewRun();
        // Wiped again for each result, because the pass before has logged in and a stored login
        // would skip the guest choice that toTheMenu waits for.
        std::filesystem::remove_all(UserFolders::Data());
        Play(firstRun);
        // The result is set once the first script has brought the game up, and the design data is
        // then refused with it.
        GameManager::instance()->SetTestResult(result);
        Play("wait-text \"Try again\" 20");
        // The offer to try again belongs to the load screen and is not a popup that blocks the
        // rest.
        EXPECT_FALSE(ui().otherPopupManager->isBlocking()) << result.ToString();
        // Changed before the button is tapped, so that the retry is the load that succeeds.
        GameManager::instance()->SetTestResult(DownloadResult::Success);
        Play("wait 0.5\ntap-text \"Try again\"");
        Play(toTheMenu);
    }
}

TEST_F(WayInTest, OutsideTheLocalServiceSilentSettingsAreAskedForAgain) {
    Play("launch --env dev --size 1280x720");
    EXPECT_FALSE(GameObject::Find("Local")) << "the chooser is for the local service only";
    // The pause after the tap gives the first message time to go. Otherwise the next wait could be
    // met by the old text, and a retry that did nothing would pass.
    Play("wait-text \"No answer\" 30\nwait 0.5\ntap-text \"Try again\"\nwait 0.5");
    Play("wait-text \"No answer\" 60");
    EXPECT_TRUE(IsCurrent<LoadScreen>());
}

// The retry is tried once, and after it the player returns to the chooser. To go on from there,
// firstRun is replayed from its "tap Local" onwards, as the game is already launched; were that
// text not in it, substr would throw on the position that find returns.
TEST_F(WayInTest, AChosenEnvironmentThatNeverAnswersLeadsBackToTheChooser) {
    Play("launch --size 1280x720\nwait-for Local 10\ntap TestNoCheats");
    Play("wait-text \"No answer\" 30\nwait 0.5\ntap-text \"Try again\"\nwait 0.5");
    Play("wait-for Local 10");
    EXPECT_TRUE(GameObject::Find("Local")->activeInHierarchy()) << "the chooser is back";
    // Local answers: the way in goes on from the chooser as on a first start.
    Play(std::string(firstRun).substr(std::string(firstRun).find("tap Local")));
    Play(toTheMenu);
}

TEST_F(WayInTest, InTheLocalServiceSilentSettingsAreWaitedForOnlyUntilTheTimeOut) {
    // A port that takes the connection and never answers.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free one, so tests that run side by side do not collide.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 8), 0);
    socklen_t length = sizeof address;
    // Reads back the port that was picked. It is in network byte order, which is why ntohs is
    // applied when the address is put together.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    // Replaces the refusing address that NewRun has set, and must come before the launch so that
    // the settings are asked for at the silent port.
    for (auto& [state, endpoints] : Globals::settings())
        endpoints.ONLINE_SETTINGS_URL =
            "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    Play("launch --size 1280x720\nwait-for Local 10\ntap Local");
    const double chosen = Time::unscaledTime();
    Play("wait-for Welcome 30");
    // One second of tolerance: with the default delay of 10, at least 9 seconds must pass between
    // the choice and the welcome. This shows that the game did wait and then went on without the
    // settings.
    EXPECT_GE(Time::unscaledTime() - chosen, OnlineSettingsValues::current().timeOutDelay - 1);
    // Kept open until here, since closing it earlier would end the silence that the test depends
    // on.
    close(listener);
}

TEST_F(WayInTest, TheMenuSceneOpenedFirstSendsThePlayerThroughTheStartUp) {
    Play(firstRun);
    Play(toTheMenu);
    // The device now has a player who has been to the menu, so what sends the game back to the
    // start-up below is the new run and not missing data.
    NewRun();
    // Opens the menu's scene directly, which skips the scene that normally loads first.
    Play("launch --scene MainMenu --size 1280x720");
    Await("Local");
    // The game has moved itself to the loading scene, and the chooser is found there.
    EXPECT_EQ(Scenes::activeName(), "Load");
    Play("tap Local");
    Play(toTheMenu);
    EXPECT_TRUE(IsCurrent<FrontScreen>());
}

/// What the load screen says.
std::string LoadStatus() {
    // Another screen in front gives an empty reference, and the function then returns an empty
    // text, so a caller's comparison fails instead of crashing.
    const Ref<LoadScreen> screen =
        UIController::instance()->screenManager->currentScreen.As<LoadScreen>();
    return screen ? std::string(screen->Get<LoadModule>()->statusLabel->text) : "";
}

// Five kinds of damage, each in a run of its own. In each case the start must stop on the load
// screen, name the file in its status line and offer no retry.
TEST_F(WayInTest, ContentThatTheStartNeedsStopsItWithALineThatNamesTheFile) {
    const std::string root = ContentFiles::root().string();
    // Read while the content is intact; the damaged table below is the first half of it, which
    // breaks off in the middle of the JSON.
    const std::string table = *ContentFiles::Read("text/us_locale.json");
    const std::string designData = "core/static_data/gorath_static_data.json";
    const std::string toTheChooser = "launch --size 1280x720\nwait-for Local 10\ntap Local";
    // Without bytes the file counts as missing; with them it has that content. The script takes
    // the player only as far as the point where the file is needed.
    struct Case {
        std::string file;
        std::optional<std::string> bytes;
        std::string said;
        std::string script;
    };
    for (const Case& c : {
             // The sounds are needed before the chooser, so launching is enough for this case. The
             // texts are needed only after an environment has been chosen, and the design data
             // after the first-start questions.
             Case{"audio/gorath_audio.json", std::nullopt,
                  "The sounds cannot be loaded: Missing sound resource", "launch --size 1280x720"},
             Case{"text/us_locale.json", table.substr(0, table.size() / 2),
                  "The texts cannot be read: " + root + "/text/us_locale: ", toTheChooser},
             Case{"text/us_locale.json", std::nullopt,
                  "The texts are missing: there is no " + root + "/text/us_locale", toTheChooser},
             Case{designData, std::nullopt,
                  "The design data is missing: there is no " + root + "/" + designData, firstRun},
             Case{designData, "{\"goraths\": [",
                  "The design data cannot be read: " + root + "/" + designData, firstRun},
         }) {
        SCOPED_TRACE(c.said);
        NewRun();
        std::filesystem::remove_all(UserFolders::Data());
        // Registered before the launch, because the error is logged while the script runs. The two
        // allowed errors below accompany only some of the cases, so they are permitted and not
        // required.
        ExpectError("The game cannot start. " + c.said);
        // Said by the service that reads the design data, and by the sound player.
        AllowError("The offline service refused a call");
        AllowError("Could not load assets");
        // Bound to a name so that the damage lasts to the end of this pass; the next one starts
        // with intact content.
        const ContentFiles::Overlay damaged(c.file, c.bytes);
        Play(c.script);
        // Long enough for a popup or a move to the next screen to show itself, without which the
        // negative checks below would pass too early.
        Play("wait 15");
        EXPECT_TRUE(IsCurrent<LoadScreen>());
        EXPECT_THAT(LoadStatus(), testing::HasSubstr(c.said));
        EXPECT_FALSE(GameObject::Find("Local")) << "the chooser is gone";
        EXPECT_FALSE(ui().otherPopupManager->isBlocking()) << "no popup asks to try again";
    }
}

}  // namespace
}  // namespace gorath
