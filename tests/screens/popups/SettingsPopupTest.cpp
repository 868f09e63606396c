/*
 * Drives the settings popup with taps, drags and the back key, then checks what the player sees,
 * what the settings in memory hold and what has reached the disk. Open hands the popup a callback,
 * which turns up in `held` once the player closes it; the popup goes away when a test calls that
 * callback, as Close does. Platform and social network are process-wide, so tests install what
 * they need and the destructor resets both. The storage test also relies on StartStore,
 * ReadFromDisk and Restart sharing one folder.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include <unistd.h>

#include "app/OnlineSettingsValues.h"
#include "engine/host/Browser.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScreenElement.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "platform/FakeJava.h"
#include "platform/consent/ConsentPopup.h"
#include "platform/device/DeviceUtility.h"
#include "platform/notifications/NotificationsManager.h"
#include "platform/sdk/GamesPlatformSdk.h"
#include "platform/sdk/JavaBridge.h"
#include "platform/sdk/Platform.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "screens/popups/FrontScreenPopupTest.h"
#include "screens/popups/SettingsPopup.h"
#include "screens/popups/ToggleSliderModule.h"
#include "support/game/ErrorPopups.h"

namespace gorath {

namespace {

/// A social network on which the player is logged in until the game logs them out.
class LoggedInNetwork : public SocialNetworkSdk {
public:
    std::optional<std::string> accessToken() const override {
        return loggedIn ? std::optional<std::string>("token") : std::nullopt;
    }
    void LogOut() override { loggedIn = false; }
    // Public because the sign-in test sets it before handing the object over, and reads it later
    // to see whether LogOut was called.
    bool loggedIn = true;
};

/// Android's side, with no plugin in it.
class NoPlugins : public IJavaBridge {
public:
    // Null whatever the class name, so code that asks for a plugin's object has to cope with
    // getting none.
    std::unique_ptr<IJavaObject> New(std::string_view) override { return nullptr; }
    JavaValue GetStatic(std::string_view, std::string_view) override { return {}; }
};

// Holds the steps that the tests share. A test calls Open before it uses `popup` or Switch, since
// both depend on objects that the open popup brings with it.
class SettingsPopupTest : public FrontScreenPopupTest {
protected:
    /// An adult, unless a test says otherwise.
    SettingsPopupTest() { SaveGame::LocalSettings().userAge = 30; }
    // The installed network and the platform outlive a test. Without this reset, the next test in
    // the same process would start with a logged-in account or on Android.
    ~SettingsPopupTest() override {
        SocialNetworkSdk::Install(nullptr);
        Platform::Set(RuntimePlatform::Linux);
    }

    // The 0.3 seconds give the popup time to appear before it is looked up. `popup` is set anew on
    // each call, so after a second Open it refers to what is on the screen then.
    void Open() {
        popups().CreateSettingsPopup(Hold());
        StepSeconds(0.3);
        popup = FindComponent<SettingsPopup>();
    }

    // Plays both sides of closing: the player's back key, then the caller's answer. The newest
    // callback is taken because earlier openings may have left theirs in `held`, which this method
    // does not empty.
    void Close() {
        PressBack();
        ASSERT_FALSE(held.empty());
        held.back()();
        Step();
    }

    // Finds the switch by the name of its row, so "Music" looks for "Music/Switch". The row must
    // exist, as the result of Find is used unchecked; call this after Open.
    static Ref<ToggleSliderModule> Switch(std::string_view row) {
        return GameObject::Find(std::string(row) + "/Switch")->GetComponent<ToggleSliderModule>();
    }

    /// Opens a store in a folder of its own, and waits until it has read its settings.
    void StartStore() {
        // Memory goes back to defaults first, so that a value seen after loading comes from the
        // disk and not from the step before. This also replaces the age that the constructor set.
        SaveGame::LocalSettings() = {};
        bool loaded = false;
        SaveGame::Init(folder.string() + "/", [&](GameSettings&) { loaded = true; });
        // The callback writes to a local variable by reference, so the method must not return
        // before the answer has come.
        Await([&] { return loaded; });
    }

    // Reads through a second SaveGame on the same folder, which leaves the settings in memory
    // alone. That lets a test compare the two while the popup is still open.
    std::optional<GameSettings> ReadFromDisk() {
        // The outer optional tells whether the answer has come, the inner one whether there were
        // settings to load. With a single optional, "nothing saved" would look like "still
        // waiting", and Await would not end on an empty folder.
        std::optional<std::optional<GameSettings>> read;
        const auto reader = std::make_shared<SaveGame>(folder.string() + "/");
        reader->Load<GameSettings>([&](std::optional<GameSettings> settings) { read = settings; });
        Await([&] { return read.has_value(); });
        return *read;
    }

    /// As a new run would: no interface yet, and the settings read again.
    void Restart() {
        // Interface first, store last: the old popup is gone before the settings are reset and
        // loaded, so it cannot work on the new ones.
        ui().ClearStack(false);
        Step();
        // Made active explicitly, so that the next Open does not depend on the state in which
        // clearing left the interface.
        ui().gameObject()->SetActive(true);
        // Callbacks from before the restart belong to a popup that is gone; Close must not pick
        // one of them.
        held.clear();
        StartStore();
    }

    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the folder, so a test that needs it empty has to remove it first.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gorath-settings-" + std::to_string(getpid()));
    Ref<SettingsPopup> popup;
};

// The list of announcements grows with the player's own turns: it is empty after the drag to the
// right, {false} after the drag to the left, and {false, true} after the tap. Setting the switch
// from code moves it but adds nothing.
TEST_F(SettingsPopupTest, ASwitchTurnsOnceForATapOrADragTheRightWay) {
    Open();
    const Ref<ToggleSliderModule> music = Switch("Music");
    std::vector<bool> announced;
    music->OnStateChanged.Connect([&](bool on) { announced.push_back(on); });
    const Vector2 centre = ScreenPointOf(*music->gameObject()).value();

    ASSERT_TRUE(music->IsOn());
    // The switch is already on, and right is the way to on, so this drag has nothing to turn.
    host.Drag(centre, centre + Vector2{60, 0});
    Step(2);
    EXPECT_TRUE(announced.empty());

    host.Drag(centre, centre - Vector2{60, 0});
    Step(2);
    EXPECT_EQ(announced, std::vector{false});

    Tap("Music/Switch");
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(announced, (std::vector{false, true}));

    music->SetIsOn(true);
    // The tap left the switch on, so the first call changes nothing and this one really turns it.
    // Neither may be announced, which keeps the count at 2.
    music->SetIsOn(false);
    EXPECT_FALSE(music->IsOn());
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(SettingsPopupTest, MusicAndSoundActAtOnceAndReachTheDiskWhenThePopupCloses) {
    // A folder left by an earlier process with the same id would otherwise pass for saved
    // settings.
    std::filesystem::remove_all(folder);
    StartStore();
    Open();
    Tap("Music/Switch");
    Tap("Sound/Switch");
    EXPECT_FALSE(SaveGame::LocalSettings().toggleMusic);
    EXPECT_FALSE(SaveGame::LocalSettings().toggleSound);

    // Killed before the popup has closed: nothing is on the disk.
    const std::optional<GameSettings> onDisk = ReadFromDisk();
    // No settings at all and settings with both switches still on are equally right here. A stored
    // false would mean that the tap itself had written to the disk.
    EXPECT_TRUE(!onDisk || (onDisk->toggleMusic && onDisk->toggleSound));

    Close();
    // Gives the save that closing sets off time to finish before Restart resets the memory and
    // reads again.
    Settle();
    Restart();
    EXPECT_FALSE(SaveGame::LocalSettings().toggleMusic);
    EXPECT_FALSE(SaveGame::LocalSettings().toggleSound);

    // The switches are checked as well as the settings, since a new popup has to take its
    // positions from what was loaded.
    Open();
    EXPECT_FALSE(Switch("Music")->IsOn());
    EXPECT_FALSE(Switch("Sound")->IsOn());
    std::filesystem::remove_all(folder);
}

// Each case taps a switch that is off and expects the manager's decision, not the tap, to settle
// its position. The cases build on one another: the setup is not undone between them, and the last
// one leaves notifications on for the part after the loop.
TEST_F(SettingsPopupTest, TheNotificationSwitchShowsWhatTheManagerSettledOn) {
    SaveGame::LocalSettings().notificationsEnabled = false;
    // The device's plugin, which the world keeps until the fixture is gone, speaks to this Java
    // to its end, as a plugin's object would keep its virtual machine.
    static const auto java = std::make_shared<FakeJava>();
    // Answers are kept by method name, so each case can change what the plugin says without a new
    // Java object.
    java->answers["init"] = true;
    const struct {
        bool setUp;
        RuntimePlatform platform;
        const char* registrationId;
        bool on;
    } cases[] = {
        // Before the manager is set up nothing can change.
        {false, RuntimePlatform::Linux, "", false},
        // The device's plugin refuses to register.
        {true, RuntimePlatform::Android, "", false},
        // It has an id, and the offline service takes the subscription.
        {true, RuntimePlatform::Android, "id-1", true},
    };
    bool connected = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setUp << " " << c.registrationId);
        // Connects once, at the first case that asks for it: exchange returns the old false there
        // and true from then on. The case without setup must therefore stay first in the table.
        if (c.setUp && !std::exchange(connected, true)) ConnectOfflineService();
        Platform::Set(c.platform, c.platform == RuntimePlatform::Android ? java : nullptr);
        java->answers["getRegistrationId"] = std::string(c.registrationId);
        // Refused in all cases, so the registration id alone makes the difference between the
        // second and the third.
        java->answers["registerForRemoteNotifications"] = false;
        Open();
        const Ref<ToggleSliderModule> notifications = Switch("Notifications");
        // Holds for each case because the ones before it ended with the switch off; a case that
        // ends on can only come last.
        EXPECT_FALSE(notifications->IsOn());
        Tap("Notifications/Switch");
        Settle();
        StepSeconds(1);
        EXPECT_EQ(notifications->IsOn(), c.on);
        EXPECT_EQ(NotificationsManager::NotificationsEnabled(), c.on);
        EXPECT_EQ(NotificationsManager::IsRegistered(), c.on);
        // The busy sign and the blocker must go after a refusal as well as after a success, or the
        // player could not go on using the popup.
        EXPECT_FALSE(popup->transform()->FindDescendant("Busy")->gameObject()->activeSelf());
        EXPECT_FALSE(popups().isBlocking());
        Close();
    }

    // Turned off again, it unsubscribes and stays off.
    Open();
    // The last case left the switch on, so this tap turns it off.
    Tap("Notifications/Switch");
    Settle();
    StepSeconds(1);
    EXPECT_FALSE(Switch("Notifications")->IsOn());
    EXPECT_FALSE(NotificationsManager::NotificationsEnabled());
    EXPECT_FALSE(NotificationsManager::IsSubscribed());
    Close();
}

// Here the service is connected but no Android plugin has been put in place, so the tap is
// accepted and then taken back. Switch, stored setting and busy sign must all end as they were
// before it.
TEST_F(SettingsPopupTest, WithoutAPushServiceTheNotificationSwitchGoesBackOff) {
    SaveGame::LocalSettings().notificationsEnabled = false;
    ConnectOfflineService();
    Open();
    const Ref<ToggleSliderModule> notifications = Switch("Notifications");
    Tap("Notifications/Switch");
    Settle();
    StepSeconds(1);
    EXPECT_FALSE(notifications->IsOn());
    EXPECT_FALSE(NotificationsManager::NotificationsEnabled());
    EXPECT_FALSE(popup->transform()->FindDescendant("Busy")->gameObject()->activeSelf());
    Close();
}

TEST_F(SettingsPopupTest, TheHiddenAreaCountsItsTapsAcrossClosing) {
    Open();
    // Starts at 1, so it makes one tap fewer than SECRET_SCREEN_ATTEMPTS. If that were 5, these
    // would be taps 1 to 4, the tap after reopening the fifth, and the sixth would open the
    // screen.
    for (int tap = 1; tap < SettingsPopup::SECRET_SCREEN_ATTEMPTS; ++tap) Tap("Frame/Secret");
    Close();
    Open();
    Tap("Frame/Secret");
    EXPECT_EQ(popup->secretScreenCounter(), SettingsPopup::SECRET_SCREEN_ATTEMPTS);
    // Reaching the number is not enough: it takes one more tap, which also sets the counter back
    // to 0.
    EXPECT_FALSE(IsShown("Diagnostics"));
    Tap("Frame/Secret");
    EXPECT_EQ(popup->secretScreenCounter(), 0);
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown("Diagnostics"));
    Tap("SecretScreen/Body/Frame/Close");
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown("Diagnostics"));
    EXPECT_TRUE(IsShown("Settings"));
    // The count starts over after the screen has been shown, so this tap is number 1 again.
    Tap("Frame/Secret");
    EXPECT_EQ(popup->secretScreenCounter(), 1);
}

TEST_F(SettingsPopupTest, ItsTextsAreShown) {
    Open();
    // "Log in" is expected because this test installs no logged-in network; with one, the same
    // button reads "Log out".
    for (const char* text : {"Settings", "Music", "Sound effects", "Notifications", "Log in",
                             "Privacy choices", "Get help", "Privacy policy"}) {
        EXPECT_TRUE(IsShown(text)) << text;
    }
}

// Age picks the adult or the underage rows, and the platform picks the set they come from. Of the
// four combinations, just the adult on Android has a frame height of its own.
TEST_F(SettingsPopupTest, TheRowsAndTheFrameFollowThePlatformAndTheAge) {
    DeviceUtility::Init();
    struct Case {
        RuntimePlatform platform;
        int age;
        int height;
        const char* row;
    };
    const Case cases[] = {
        {RuntimePlatform::Linux, 30, SettingsPopup::DEFAULT_FRAME_HEIGHT, "Rows/Adult"},
        {RuntimePlatform::Linux, 10, SettingsPopup::DEFAULT_FRAME_HEIGHT, "Rows/Underage"},
        {RuntimePlatform::Android, 30, SettingsPopup::ANDROID_ADULT_BUTTONS_FRAME_HEIGHT,
         "AndroidRows/Adult"},
        {RuntimePlatform::Android, 10, SettingsPopup::DEFAULT_FRAME_HEIGHT, "AndroidRows/Underage"},
    };
    for (const auto& [platform, age, height, row] : cases) {
        SCOPED_TRACE(row);
        Platform::Set(platform, platform == RuntimePlatform::Android ? std::make_shared<NoPlugins>()
                                                                     : nullptr);
        SaveGame::LocalSettings().userAge = age;
        // Takes down the popup of the case before, so that its rows and frame cannot answer the
        // lookups below.
        ui().ClearStack(false);
        Step();
        ui().gameObject()->SetActive(true);
        Open();
        EXPECT_EQ(GameObject::Find("Body/Frame")->GetComponent<Widget>()->height(), height);
        EXPECT_TRUE(GameObject::Find(row));
        // Together with the next check: one set of rows must be found and the other must not,
        // whichever platform it is.
        EXPECT_EQ(GameObject::Find("Frame/Rows") != nullptr, platform == RuntimePlatform::Linux);
        EXPECT_EQ(GameObject::Find("Frame/AndroidRows") != nullptr,
                  platform == RuntimePlatform::Android);
        // Nobody is signed in to the games platform, so it has no achievements to show.
        EXPECT_FALSE(GameObject::Find("Achievements"));
    }
    Platform::Set(RuntimePlatform::Linux);
}

TEST_F(SettingsPopupTest, ARefusedGamesPlatformSignInOnAndroidChangesNothing) {
    DeviceUtility::Init();
    Platform::Set(RuntimePlatform::Android, std::make_shared<NoPlugins>());
    Open();
    EXPECT_TRUE(IsShown("Sign in"));
    // The button has to stay, so that the player can try again, and no blocker may be left over
    // the popup.
    Tap("AndroidRows/Adult/SignIn");
    EXPECT_TRUE(IsShown("Sign in"));
    EXPECT_FALSE(GameObject::Find("Achievements"));
    EXPECT_FALSE(popups().isBlocking());
}

TEST_F(SettingsPopupTest, ASignedInPlayerOnAndroidOpensThePlatformsAchievements) {
    struct SignedIn : GamesPlatformSdk {
        bool isSignedIn() const override { return true; }
        void ShowAchievements() override { ++shown; }
        int shown = 0;
    };
    // Installed before Open, because the popup decides by the sign-in whether to show the
    // achievements button.
    GamesPlatformSdk::Install(std::make_unique<SignedIn>());
    DeviceUtility::Init();
    Platform::Set(RuntimePlatform::Android, std::make_shared<NoPlugins>());
    Open();
    Tap("AndroidRows/Adult/Achievements");
    // The cast holds because the instance is the one installed above; `shown` counts the calls, so
    // a tap that acted twice would fail too.
    EXPECT_EQ(static_cast<SignedIn&>(GamesPlatformSdk::instance()).shown, 1);
}

TEST_F(SettingsPopupTest, TheLinksOpenTheAddressesOfTheOnlineSettings) {
    // A reference to the values in use, not a copy, so a change made further down takes effect
    // while the popup stays open.
    OnlineSettingsValues::Settings& links = OnlineSettingsValues::current();
    links.privacyURL = "https://example.invalid/privacy";
    links.supportURL = "https://example.invalid/help";
    Open();
    // Without a desktop no browser shows a page: the player is told so, with the address, and
    // is back in the settings once the notice is closed.
    const auto expectNotice = [this](const std::string& address) {
        Step(2);
        EXPECT_EQ(PopupText("Title"), Strings::Get(StringID::LINK_NOT_OPENED_TITLE));
        EXPECT_NE(PopupText("Message").find(address), std::string::npos) << PopupText("Message");
        Tap("Ok");
        StepSeconds(0.5);
        // An empty title means that no notice is left, so the next link is tapped in the settings
        // themselves.
        EXPECT_EQ(PopupText("Title"), "");
    };
    Tap("Frame/Privacy");
    EXPECT_EQ(Browser::lastURL(), "https://example.invalid/privacy");
    expectNotice("https://example.invalid/privacy");
    Tap("Rows/Adult/Help");
    EXPECT_EQ(Browser::lastURL(), "https://example.invalid/help");
    expectNotice("https://example.invalid/help");

    // What is no web address goes nowhere, and the built-in page opens in its place.
    links.supportURL = "file:///etc/passwd";
    Tap("Rows/Adult/Help");
    // A freshly made Settings still has the built-in address, which the current values have lost
    // by now.
    EXPECT_EQ(Browser::lastURL(), OnlineSettingsValues::Settings().supportURL);
    expectNotice(OnlineSettingsValues::Settings().supportURL);
}

TEST_F(SettingsPopupTest, ThePrivacyChoicesOpenOverTheSettings) {
    Open();
    Tap("Rows/Adult/Consent");
    StepSeconds(0.5);
    ASSERT_TRUE(FindComponent<ConsentPopup>());
    EXPECT_TRUE(popup->gameObject()->activeSelf());

    // In front, so that its boxes take the taps that fall where the settings lie below.
    const GameObject* box = GameObject::Find("Offers/Toggle/Box");
    ASSERT_TRUE(box);
    // Taken before the tap, so that the same tick is compared with its own earlier state.
    const GameObject& tick = *box->transform()->FindDescendant("Tick")->gameObject();
    const bool ticked = tick.activeSelf();
    Tap("Offers/Toggle");
    // Asks for a change and not for a direction, as the box may start either way. Had the settings
    // below taken the tap, the tick would be as before.
    EXPECT_NE(tick.activeSelf(), ticked);
}

TEST_F(SettingsPopupTest, ClosingByButtonOrBackKeyWaitsForTheCaller) {
    Open();
    Tap("Frame/Close");
    // The tap has handed over the callback but nobody has called it yet, so the screen stays
    // blocked until the next step.
    ASSERT_EQ(held.size(), 1u);
    EXPECT_TRUE(popups().isBlocking());
    held[0]();
    Step();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(popups().isBlocking());

    Open();
    Close();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(popups().isBlocking());
}

// Tries signing out and signing in against each result that the service can give. Whatever comes
// back, the blocker must go, the player's name must stay, and a message must appear exactly when
// the result is not Success.
TEST_F(SettingsPopupTest, TheSocialSignInAndOutSurviveEveryFailureOfTheService) {
    ConnectOfflineService();
    for (const bool loggedIn : {true, false}) {
        for (const DownloadResult& result : DownloadResult::results) {
            SCOPED_TRACE(result.ToString() + (loggedIn ? " out" : " in"));
            auto network = std::make_unique<LoggedInNetwork>();
            network->loggedIn = loggedIn;
            // The move below passes on ownership but leaves the object where it is, so this
            // reference is good for as long as the network stays installed.
            const LoggedInNetwork& account = *network;
            SocialNetworkSdk::Install(std::move(network));
            const std::string nameBefore = profile().Model->Name;

            Open();
            EXPECT_TRUE(IsShown(loggedIn ? "Log out" : "Log in"));
            // Set after Open, so that the failure meets the tap and not the opening of the popup.
            service->SetTestDownloadResult(result);
            Tap("Rows/Adult/Social");
            Await([&] { return !popups().isBlocking(); });
            Step(5);

            EXPECT_EQ(PopupText("Message").empty(), result == DownloadResult::Success);
            // A failed sign-out keeps the session.
            EXPECT_TRUE(!loggedIn || account.loggedIn || result == DownloadResult::Success);
            EXPECT_EQ(profile().Model->Name, nameBefore);
            // Back to Success before clearing up, so that the failure does not carry over into the
            // next round.
            service->SetTestDownloadResult(DownloadResult::Success);
            Popup::ClosePopups();
            // The settings are taken down without the caller's answer, so what `held` contains is
            // of no use to the next round.
            popups().ClearStack(true);
            held.clear();
        }
    }
}

// Works on a bare row of empty objects, with no popup around it. Before each call the achievements
// button is put in the state opposite to the one the call gives the others, so that touching it by
// mistake would show.
TEST_F(SettingsPopupTest, ARowShowsAndHidesItsButtonsButNotTheAchievementsButton) {
    AndroidAdultSettingButtons row;
    row.GooglePlayLoginButtonGo = GameObject::Create("SignIn");
    row.GetHelpGo = GameObject::Create("Help");
    row.AchievementButtonGo = GameObject::Create("Achievements");
    row.FacebookButtonGo = GameObject::Create("Social");
    row.social.ConsentButtonGo = GameObject::Create("Consent");
    const Ref<GameObject> buttons[] = {row.GooglePlayLoginButtonGo, row.GetHelpGo,
                                       row.FacebookButtonGo, row.social.ConsentButtonGo};

    // The popup decides about the achievements button, by the games platform's sign-in.
    row.AchievementButtonGo->SetActive(false);
    row.Enable();
    for (const Ref<GameObject>& button : buttons) EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(row.AchievementButtonGo->activeSelf());

    row.AchievementButtonGo->SetActive(true);
    row.Disable();
    for (const Ref<GameObject>& button : buttons) EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(row.AchievementButtonGo->activeSelf());
}

}  // namespace

}  // namespace gorath
