/*
 * Runs the notification switch against a fake Java plugin and a scripted subscription server. A
 * test picks the plugin's answer with Expect, flips the switch through Switch, and compares the
 * signals gathered in workingStates and enabledStates with the requests the backend noted. The
 * stored choice and the platform are global state, so the fixture's constructor sets them before
 * the test body runs. Init has to precede a successful switch: without it the manager answers with
 * the stored choice.
 */
#include "platform/notifications/NotificationsManager.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/storage/Preferences.h"
#include "engine/storage/UserFolders.h"
#include "foundation/storage/SaveGame.h"
#include "platform/FakeJava.h"
#include "platform/ScriptedSubscriptionServer.h"
#include "platform/notifications/NotificationSubscription.h"
#include "platform/notifications/Notifications.h"
#include "platform/sdk/Platform.h"
#include "service/DefaultServer.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Replaces the subscription endpoint and leaves the rest to DefaultServer. The endpoint may be
// null, which the second Init below relies on.
struct SubscribingServer : DefaultServer {
    explicit SubscribingServer(std::shared_ptr<INotificationSubscriptionServer> endpoint)
        : endpoint(std::move(endpoint)) {}
    std::shared_ptr<INotificationSubscriptionServer> GetNotificationSubscriptionServer() override {
        return endpoint;
    }
    std::shared_ptr<INotificationSubscriptionServer> endpoint;
};

/// How the plugin answers a registration.
enum class Plugin { HasId, Registers, AnswersEmpty, Refuses, Missing, NotAndroid };

// The members java and backend are declared before manager, so they are built before it and
// destroyed after it.
class NotificationsManagerTest : public WorldTest {
public:
    NotificationsManagerTest() {
        // Preferences and local settings outlive a single test, so both are put back to a known
        // start: the choice is off, and Switch(true) is a real change.
        Preferences::DeleteAll();
        SaveGame::LocalSettings().notificationsEnabled = false;
        Platform::Set(RuntimePlatform::Android, java);
        // The plugin starts and accepts registrations by default; Expect then changes one answer
        // for the case at hand.
        java->answers["init"] = true;
        java->answers["registerForRemoteNotifications"] = true;
        // Connected before Init, so signals sent during Init would be recorded too.
        manager.OnNotificationWorkingStateChanged.Connect(
            [this](bool working) { workingStates.push_back(working); });
        manager.OnNotificationEnabledStateChanged.Connect(
            [this](bool enabled) { enabledStates.push_back(enabled); });
    }

    void Init() { manager.Init(std::make_shared<SubscribingServer>(backend)); }

    // Runs between Init and Switch. HasId offers an id straight away, whereas Registers and
    // AnswersEmpty only note what Switch will deliver later as the plugin's message.
    void Expect(Plugin plugin) {
        switch (plugin) {
            case Plugin::HasId: java->answers["getRegistrationId"] = "id-1"; break;
            case Plugin::Registers: registers = "id-2"; break;
            case Plugin::AnswersEmpty: registers = ""; break;
            case Plugin::Refuses: java->answers["registerForRemoteNotifications"] = false; break;
            case Plugin::Missing: java->answers["init"] = false; break;
            case Plugin::NotAndroid: Platform::Set(RuntimePlatform::Linux); break;
        }
    }

    /// Flips the switch, answers the plugin as expected, and waits for the outcome.
    void Switch(bool enabled) {
        // The outcome is recognised by a new entry, not by its value: a refused switch reports
        // false again, which a comparison of values would miss.
        const std::size_t before = enabledStates.size();
        manager.SetNotificationsEnabled(enabled);
        // Lets the registration get under way before its answer is delivered.
        Step();
        if (registers) {
            // The id is in place before the message goes out, so a look-up made while handling it
            // finds the same id.
            java->answers["getRegistrationId"] = *registers;
            Platform::SendMessage("NotificationsMessageHelper",
                                  "OnRegisterForRemoteNotificationsCompleted", *registers);
            // A later Switch must not deliver this registration a second time.
            registers.reset();
        }
        EXPECT_TRUE(StepUntil([&] { return enabledStates.size() > before; }));
    }

    std::shared_ptr<FakeJava> java = std::make_shared<FakeJava>();
    std::shared_ptr<ScriptedSubscriptionServer> backend =
        std::make_shared<ScriptedSubscriptionServer>();
    NotificationsManager manager;
    // Unset means the plugin sends no message; an empty string still sends one, carrying an empty
    // id.
    std::optional<std::string> registers;
    std::vector<bool> workingStates, enabledStates;
};

// The expected trace of one switch: the final choice, the working signals in order, and the
// requests as "token types".
struct EnablingCase {
    Plugin plugin;
    bool enabled;
    std::vector<bool> working;
    std::vector<std::string> sent;
};

class Enabling : public NotificationsManagerTest,
                 public testing::WithParamInterface<EnablingCase> {};

// One answer must arrive, agree with the stored choice, and leave no commit running.
TEST_P(Enabling, RegistersAndSubscribesOrStaysOff) {
    const auto& [plugin, enabled, working, sent] = GetParam();
    Init();
    Expect(plugin);
    Switch(true);
    EXPECT_THAT(enabledStates, ElementsAre(enabled));
    EXPECT_EQ(NotificationsManager::NotificationsEnabled(), enabled);
    EXPECT_EQ(workingStates, working);
    EXPECT_EQ(backend->Take(), sent);
    EXPECT_FALSE(manager.IsCommitting());
}

// The pairs in the working column count the stages. HasId needs one pair, around the subscription.
// Registers needs two, one for the registration and one for the subscription. AnswersEmpty stops
// after the registration's pair, so nothing is sent.
INSTANTIATE_TEST_SUITE_P(
    EachPluginAnswer, Enabling,
    testing::Values(
        EnablingCase{Plugin::HasId, true, {true, false}, {"id-1 Announcements, Personal"}},
        EnablingCase{
            Plugin::Registers, true, {true, false, true, false}, {"id-2 Announcements, Personal"}},
        EnablingCase{Plugin::AnswersEmpty, false, {true, false}, {}},
        EnablingCase{Plugin::Refuses, false, {true, false}, {}},
        EnablingCase{Plugin::Missing, false, {}, {}},
        // Without the plugin there is no push service to register with, so it stays off.
        EnablingCase{Plugin::NotAndroid, false, {true, false}, {}}));

TEST_F(NotificationsManagerTest, AChoiceThatCannotBeSavedIsNotReportedAsMade) {
    Init();
    Expect(Plugin::HasId);
    // A folder in the preferences' place: every save of them fails.
    ExpectError("Cannot write");
    const std::filesystem::path file = UserFolders::Config() / "preferences.json";
    // The file has to go first, as a directory cannot be created where a regular file stands. The
    // inner folder keeps the directory from being empty.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "blocked");
    Switch(true);
    // Cleared with its contents, so that preferences can be written again after this test.
    std::filesystem::remove_all(file);
    EXPECT_THAT(enabledStates, ElementsAre(false));
    // The plugin had an id, yet the server hears nothing about a choice that was not saved.
    EXPECT_THAT(backend->Take(), IsEmpty());
}

TEST_F(NotificationsManagerTest, TurningOffUnsubscribesAndClearsReminders) {
    Init();
    Expect(Plugin::HasId);
    Switch(true);
    NotificationsManager::ScheduleLocalNotification(DateTime(2030, 1, 1), "Title", "Text", 0);
    // Drops the request made by turning on, so the check below sees just the one made by turning
    // off.
    backend->Take();
    java->calls.clear();

    Switch(false);
    EXPECT_THAT(enabledStates, ElementsAre(true, false));
    // Turning off is a request of its own: the same id with no types.
    EXPECT_EQ(backend->Take(), std::vector<std::string>{"id-1 None"});
    EXPECT_THAT(java->TakeNames(),
                testing::Contains("LocalNotificationsManager.RemoveAllActiveNotifications"));
    EXPECT_TRUE(NotificationsManager::IsRegistered()) << "the push registration stays";
    EXPECT_FALSE(manager.IsSubscribed());
}

// Covers three cases in which the switch cannot move. Each call still gets its answer at once,
// without a Step, so a settings screen can put its toggle back.
TEST_F(NotificationsManagerTest, AnsweringTheSwitchWithTheStoredChoiceWhenItCannotChange) {
    manager.SetNotificationsEnabled(true);
    EXPECT_THAT(enabledStates, ElementsAre(false)) << "before Init";
    Init();
    manager.SetNotificationsEnabled(false);
    EXPECT_THAT(enabledStates, ElementsAre(false, false)) << "unchanged";

    Expect(Plugin::HasId);
    // The backend now keeps the request open, which holds the manager in its commit.
    backend->holds = true;
    manager.SetNotificationsEnabled(true);
    EXPECT_TRUE(manager.IsCommitting());
    manager.SetNotificationsEnabled(false);
    EXPECT_THAT(enabledStates, ElementsAre(false, false, false)) << "while committing";
    // This server has a null endpoint, so taking it over would disturb the commit that is still
    // running.
    manager.Init(std::make_shared<SubscribingServer>(nullptr));
    EXPECT_TRUE(manager.IsCommitting()) << "a second Init changes nothing";
}

TEST_F(NotificationsManagerTest, AStoredChoiceIsRenewedAtInitAndDroppedWhenItFails) {
    for (const bool hasId : {true, false}) {
        SaveGame::LocalSettings().notificationsEnabled = true;
        // A new manager for each pass, because a second Init on the same one has no effect.
        NotificationsManager fresh;
        java->answers["getRegistrationId"] = hasId ? "id-1" : "";
        // Refusing does no harm in the first pass, where "id-1" is already known. In the second
        // the id is empty, registration is the only way left, and the stored choice falls back to
        // false.
        java->answers["registerForRemoteNotifications"] = false;
        fresh.Init(std::make_shared<SubscribingServer>(backend));
        EXPECT_TRUE(StepUntil([&] { return !fresh.IsCommitting(); }));
        EXPECT_EQ(NotificationsManager::NotificationsEnabled(), hasId);
    }
}

TEST_F(NotificationsManagerTest, SchedulesRemindersOnlyWhenRegisteredAndWanted) {
    NotificationsManager::ClearLocalNotifications();
    NotificationsManager::ScheduleLocalNotification(DateTime(2030, 1, 1), "Title", "Text", 0);
    EXPECT_THAT(java->calls, IsEmpty()) << "no plugin yet";

    Init();
    Expect(Plugin::Refuses);
    // The refused switch starts the plugin but leaves the choice off, which sets up the first of
    // the three attempts.
    Switch(true);
    java->calls.clear();
    // Registered but not wanted; next comes wanted but not registered, and last both.
    java->answers["getRegistrationId"] = "id-1";
    NotificationsManager::ScheduleLocalNotification(DateTime(2030, 1, 1), "Title", "Text", 0);
    SaveGame::LocalSettings().notificationsEnabled = true;
    java->answers["getRegistrationId"] = "";
    NotificationsManager::ScheduleLocalNotification(DateTime(2030, 1, 1), "Title", "Text", 0);
    java->answers["getRegistrationId"] = "id-1";
    NotificationsManager::ScheduleLocalNotification(DateTime(2030, 1, 1), "Title", "Text", 1);
    const std::vector<FakeJava::Call> calls = java->calls;
    // The first two attempts stop after their id check, 1 + 1 calls. The third makes 3: check,
    // look-up, schedule. The schedule is therefore calls[4], and the assertion keeps that index in
    // range.
    ASSERT_EQ(calls.size(), 5u) << "three id checks, one look-up and one schedule";
    EXPECT_EQ(calls[4].name, "LocalNotificationsManager.ScheduleLocalNotification");
    EXPECT_EQ(calls[4].arguments.at(3), JavaValue(NotificationsManager::NOTIFICATION_SOUND));
    // The last argument of the third attempt is 1 and of the others 0, which shows whose reminder
    // went through.
    EXPECT_EQ(calls[4].arguments.at(4), JavaValue(1));
}

TEST_F(NotificationsManagerTest, CollectsTheAlertsOfReceivedNotifications) {
    Init();
    Expect(Plugin::HasId);
    Switch(true);
    for (const char* payload : {R"({"alert":"One"})", R"({"alert":"Two"})"}) {
        Platform::SendMessage("NotificationsMessageHelper", "OnNotificationReceived", payload);
    }
    EXPECT_THAT(manager.notifications(), ElementsAre("One", "Two"));
    // Received alerts are kept by the manager and do not raise this count.
    EXPECT_EQ(Notifications::instance()->count(), 0);
}

TEST_F(NotificationsManagerTest, TheOfflineEndpointAcceptsAtOnce) {
    NotificationsManager::DummyNotificationSubscriptionServer endpoint;
    std::optional<bool> answer;
    // The handle converts to false because the answer was given before the call returned and no
    // task is left running.
    EXPECT_FALSE(endpoint.SetSubscription("T", NotificationTypes::Personal,
                                          [&](bool success, const auto&) { answer = success; }));
    EXPECT_EQ(answer, true);
}

}  // namespace
}  // namespace gorath
