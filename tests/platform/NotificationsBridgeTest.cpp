/*
 * Checks the notification plugins behind Notifications::Init: the Android one, which calls Java
 * and is answered later by messages, and the dummy one chosen on Linux. FakeJava takes the place
 * of the Java side, recording the calls and returning the answers a test sets. Java's later
 * messages are imitated by Platform::SendMessage to a named receiver, so a registration goes out
 * as a Java call, comes back as a message and ends in the caller's callback.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "base/Log.h"
#include "platform/FakeJava.h"
#include "platform/device/PluginUtil.h"
#include "platform/notifications/AndroidNotifications.h"
#include "platform/notifications/DummyNotifications.h"
#include "platform/notifications/Notifications.h"
#include "platform/sdk/Platform.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;

// The name goes out as the first argument of "init" and is also where the messages are sent, so
// the two must agree.
constexpr const char* receiver = "NotificationsMessageHelper";

class NotificationsBridgeTest : public WorldTest {
protected:
    NotificationsBridgeTest() {
        Platform::Set(RuntimePlatform::Android, java);
        java->answers["init"] = true;
    }

    // Drops the calls made by Init, so a test sees just those that follow. The cast throws if Init
    // chose another plugin.
    AndroidNotifications& Plugin() {
        auto& plugin = dynamic_cast<AndroidNotifications&>(Notifications::Init(true));
        java->calls.clear();
        return plugin;
    }

    static void Send(const char* message, const std::string& text) {
        Platform::SendMessage(receiver, message, text);
    }

    std::shared_ptr<FakeJava> java = std::make_shared<FakeJava>();
};

TEST_F(NotificationsBridgeTest, SetsUpThePluginOnceAndOnlyOnAndroid) {
    // A refused "init" makes the plugin dispose of its Java object before Init throws, and
    // instance() stays null. A later Init can then succeed, and one more after that success is a
    // logic error.
    java->answers["init"] = false;
    EXPECT_THROW(Notifications::Init(true), PluginException);
    EXPECT_EQ(Notifications::instance(), nullptr);
    const std::vector<FakeJava::Call> calls = java->calls;
    EXPECT_THAT(java->TakeNames(),
                ElementsAre(std::string("new ") + AndroidNotifications::PLUGIN_CLASS,
                            "NotificationsHostPlugin.init", "NotificationsHostPlugin.dispose"));
    EXPECT_EQ(calls[1].arguments, (std::vector<JavaValue>{receiver, true}));
    Step();
    EXPECT_FALSE(GameObject::Find(receiver)) << "the failed attempt leaves nothing behind";

    java->answers["init"] = true;
    Notifications::Init(false);
    EXPECT_EQ(java->calls.back().arguments, (std::vector<JavaValue>{receiver, false}));
    EXPECT_THROW(Notifications::Init(true), std::logic_error);
}

TEST_F(NotificationsBridgeTest, OffAndroidNothingRegistersAndLocalNotificationsAreOnlyLogged) {
    Platform::Set(RuntimePlatform::Linux);
    auto& plugin = dynamic_cast<DummyNotifications&>(Notifications::Init(true));
    EXPECT_EQ(plugin.registrationId(), "");
    EXPECT_EQ(plugin.oldRegistrationId(), "");
    EXPECT_EQ(plugin.errorMessage(), "Remote notifications not supported on this platform");

    std::vector<std::string> ids;
    std::vector<bool> unregistered;
    // Each call is answered anew, so two rounds give two answers of each kind.
    for (int i = 0; i < 2; ++i) {
        plugin.RegisterForRemoteNotifications([&](const std::string& id) { ids.push_back(id); });
        plugin.UnregisterForRemoteNotifications(
            [&](bool answer) { unregistered.push_back(answer); });
    }
    EXPECT_THAT(ids, ElementsAre("", "")) << "answered at once, and never with an id";
    EXPECT_THAT(unregistered, ElementsAre(false, false));
    EXPECT_EQ(plugin.registrationId(), "");
    EXPECT_EQ(plugin.count(), 0);
    EXPECT_THROW(plugin[0], std::out_of_range);

    std::vector<std::string> lines;
    const int listener =
        Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    const DateTime date(2030, 1, 1, 20);
    // Logging is off until EnableLocalNotificationLogs, so this schedule and the clear after it
    // leave no line; only the later pair is heard.
    plugin.ScheduleLocalNotification(date, "Title", "Quiet", 1, "ding.wav");
    plugin.ClearAllLocalNotifications();
    plugin.EnableLocalNotificationLogs();
    plugin.ScheduleLocalNotification(date, "Title", "Text", 1, "ding.wav");
    plugin.ClearAllLocalNotifications();
    // The listener refers to the local lines, so it has to go before they do.
    Log::RemoveListener(listener);
    EXPECT_THAT(lines, ElementsAre("Local notification was scheduled for " + date.ToString() +
                                       " with message: Text",
                                   "Cancelled all local notifications"));
}

TEST_F(NotificationsBridgeTest, RegistrationEndsWithThePluginsAnswerOrItsSilence) {
    // The accepts field is what Java returns from the call, and message is what it sends
    // afterwards. A refusal ends the request without a message. If Java accepts and stays silent,
    // 31 seconds are enough for the plugin to give up and report an empty id or False.
    const struct {
        const char* method;
        bool accepts;
        std::optional<std::string> message;
        const char* outcome;
        double seconds;
    } cases[] = {
        {"registerForRemoteNotifications", true, "id-1", "id-1", 0.1},
        {"registerForRemoteNotifications", true, "", "", 0.1},
        {"registerForRemoteNotifications", false, std::nullopt, "", 0.1},
        {"registerForRemoteNotifications", true, std::nullopt, "", 31},
        {"unregisterForRemoteNotifications", true, "0", "False", 0.1},
        {"unregisterForRemoteNotifications", true, "1", "True", 0.1},
        {"unregisterForRemoteNotifications", false, std::nullopt, "False", 0.1},
        {"unregisterForRemoteNotifications", true, std::nullopt, "False", 31},
    };
    AndroidNotifications& plugin = Plugin();
    AllowError("did not answer");
    for (const auto& [method, accepts, message, outcome, seconds] : cases) {
        const bool isRegistering = std::string(method).starts_with("register");
        java->answers[method] = accepts;
        // Stays unset if the callback does not run, which differs from the empty id of a failed
        // registration.
        std::optional<std::string> answer;
        if (isRegistering) {
            plugin.RegisterForRemoteNotifications([&](const std::string& id) { answer = id; });
        } else {
            plugin.UnregisterForRemoteNotifications(
                [&](bool success) { answer = success ? "True" : "False"; });
        }
        // An accepted request is still open here, and a new registration is refused while either
        // kind is open.
        if (accepts) {
            EXPECT_THROW(plugin.RegisterForRemoteNotifications({}), std::logic_error) << method;
        }
        if (message) {
            Send(isRegistering ? "OnRegisterForRemoteNotificationsCompleted"
                               : "OnUnregisterForRemoteNotificationsCompleted",
                 *message);
        }
        StepSeconds(seconds);
        EXPECT_EQ(answer, outcome) << method << " " << message.value_or("(silent)");
    }
}

TEST_F(NotificationsBridgeTest, ReadsReceivedNotificationsAndIgnoresStrayMessages) {
    // A field of the wrong type counts as absent: alert 7 gives no alert, and a badge of "3" or
    // 2.5 gives 0. A payload that is no object, or no JSON, still counts as a notification, with
    // empty fields.
    const struct {
        const char* payload;
        std::optional<std::string> alert, sound;
        int badge;
    } cases[] = {
        {R"({"alert":"Hello","badge":3})", "Hello", std::nullopt, 3},
        {R"({"alert":7,"sound":"ding","badge":"3"})", std::nullopt, "ding", 0},
        {R"({"badge":2.5})", std::nullopt, std::nullopt, 0},
        {R"(["alert"])", std::nullopt, std::nullopt, 0},
        {"not json", std::nullopt, std::nullopt, 0},
    };
    AndroidNotifications& plugin = Plugin();
    int raised = 0;
    plugin.notificationReceived.Connect([&] { ++raised; });
    for (const auto& item : cases) Send("OnNotificationReceived", item.payload);
    ASSERT_EQ(plugin.count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(plugin[i].alert(), cases[i].alert) << cases[i].payload;
        EXPECT_EQ(plugin[i].sound(), cases[i].sound) << cases[i].payload;
        EXPECT_EQ(plugin[i].badge(), cases[i].badge) << cases[i].payload;
    }
    EXPECT_EQ(raised, 5);

    ExpectError("No receiver for OnSomethingElse");
    Send("OnSomethingElse", "{}");
    // With no request open, completion messages are ignored: they add no notification and cause no
    // call to Java.
    Send("OnRegisterForRemoteNotificationsCompleted", "stray");
    Send("OnUnregisterForRemoteNotificationsCompleted", "1");
    EXPECT_EQ(plugin.count(), 5);
    EXPECT_TRUE(java->calls.empty());

    plugin.ClearNotifications();
    EXPECT_EQ(plugin.count(), 0);
    EXPECT_THROW(plugin[0], std::out_of_range);
}

TEST_F(NotificationsBridgeTest, SchedulesLocalNotificationsInUniversalMilliseconds) {
    const char* zone = std::getenv("TZ");
    // Copied, because setenv may change the text that getenv points to.
    const std::string previous = zone ? zone : "";
    setenv("TZ", "Etc/GMT-3", 1);  // three hours ahead
    tzset();
    AndroidNotifications& plugin = Plugin();
    plugin.ScheduleLocalNotification(DateTime(2030, 6, 1, 20), "Title", "Text", 7, "ding.wav");
    plugin.ClearAllLocalNotifications();
    plugin.EnableLocalNotificationLogs();
    // Puts the zone back, and tzset makes the C library take up the change. When TZ had no value,
    // unsetenv returns to the system's own zone.
    previous.empty() ? unsetenv("TZ") : setenv("TZ", previous.c_str(), 1);
    tzset();

    const std::vector<FakeJava::Call> calls = java->calls;
    // GetInstance appears once for three calls, so the Java object is fetched once and kept.
    EXPECT_THAT(
        java->TakeNames(),
        ElementsAre(std::string(AndroidNotifications::LOCAL_NOTIFICATIONS_CLASS) + ".GetInstance",
                    "LocalNotificationsManager.ScheduleLocalNotification",
                    "LocalNotificationsManager.RemoveAllActiveNotifications",
                    "LocalNotificationsManager.ShowLog"));
    // 20:00 on 1 June 2030 in a zone three hours ahead is 17:00 UTC, and the count is in
    // milliseconds since 1970.
    const JavaDate at17Utc{1'906'563'600'000};
    // Java takes the sound before the number, the other way round from the C++ call.
    EXPECT_EQ(calls.at(1).arguments,
              (std::vector<JavaValue>{at17Utc, "Title", "Text", "ding.wav", 7}));
    EXPECT_EQ(calls.at(3).arguments, std::vector<JavaValue>{true});
}

}  // namespace
}  // namespace gorath
