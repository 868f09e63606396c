/*
 * Checks the two halves of sending a push token and its notification types to the backend.
 * NotificationSubscription keeps its state in Preferences, and Commit sends what differs from the
 * last accepted subscription through a server object; the first fixture puts a scripted one in its
 * place, which records each request as "token types". The second fixture runs the real
 * NotificationSubscriptionServer against a local HTTP server. Preferences and the clock outlive a
 * single test, so the first fixture resets both.
 */
#include "platform/notifications/NotificationSubscription.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <system_error>
#include "backend/auth/VexloAuth.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/UserFolders.h"
#include "platform/ScriptedSubscriptionServer.h"
#include "platform/notifications/NotificationSubscriptionServer.h"
#include "support/ExpectedErrors.h"
#include "support/game/HttpTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace Subscription = NotificationSubscription;
using enum NotificationTypes;

class NotificationSubscriptionTest : public WorldTest {
public:
    NotificationSubscriptionTest() {
        Preferences::DeleteAll();
        Subscription::Init(server);
    }
    ~NotificationSubscriptionTest() override { DateTime::SetClock({}); }

    // Runs a commit to its end and hands over the requests it made, so the next call starts from
    // an empty record.
    std::vector<std::string> Commit() {
        const TaskHandle commit = Subscription::Commit();
        EXPECT_TRUE(StepUntil([&] { return !commit.isRunning(); }, 60));
        return server->Take();
    }

    /// Gets `token` accepted by the backend.
    void Accept(const std::string& token) {
        // With server->failures set, the same call leaves the token refused instead.
        Subscription::SetToken(token);
        Commit();
    }

    void Pass(TimeSpan time) {
        // The moment is worked out once and captured, so the clock stands still from then on, and
        // a second call adds to the first.
        const DateTime now = DateTime::UtcNow() + time;
        DateTime::SetClock([now] { return now; });
    }

    std::shared_ptr<ScriptedSubscriptionServer> server =
        std::make_shared<ScriptedSubscriptionServer>();
};

TEST_F(NotificationSubscriptionTest, SendsWhatChangedSinceTheBackendLastAccepted) {
    using Steps = void (*)(NotificationSubscriptionTest&);
    // The steps prepare a state, and sent lists what the one commit after them must send; requests
    // made by Accept have already been taken.
    const struct {
        const char* name;
        Steps steps;
        std::vector<std::string> sent;
    } cases[] = {
        {"a first token",
         [](auto&) { Subscription::SetToken("T"); },
         {"T Announcements, Personal"}},
        {"nothing new", [](auto& t) { t.Accept("T"); }, {}},
        {"a day later",
         [](auto& t) {
             // One second over a day of 86400 seconds makes an unchanged subscription due again;
             // the next row, one second under, sends nothing.
             t.Accept("T");
             t.Pass(TimeSpan::FromSeconds(86401));
         },
         {"T Announcements, Personal"}},
        {"just within the day",
         [](auto& t) {
             t.Accept("T");
             t.Pass(TimeSpan::FromSeconds(86399));
         },
         {}},
        {"both kinds taken off",
         [](auto& t) {
             t.Accept("T");
             Subscription::RemoveSubscription(Announcements | Personal);
         },
         {"T None"}},
        {"an accepted token replaced",
         [](auto& t) {
             // The backend still knows T, so it is told "None" for T before U is announced.
             t.Accept("T");
             Subscription::SetToken("U");
         },
         {"T None", "U Announcements, Personal"}},
        {"an accepted token changed twice",
         [](auto& t) {
             // U was replaced before any commit, so the backend does not hear of it.
             t.Accept("T");
             Subscription::SetToken("U");
             Subscription::SetToken("V");
         },
         {"T None", "V Announcements, Personal"}},
        {"a refused token replaced",
         [](auto& t) {
             // T was not accepted, so there is nothing to take back and only U is sent.
             t.server->failures = 1;
             t.Accept("T");
             Subscription::SetToken("U");
         },
         {"U Announcements, Personal"}},
        {"the old token back before the commit",
         [](auto& t) {
             // T is current again, so no "None" goes out for it, but it is sent afresh although
             // the backend had accepted it.
             t.Accept("T");
             Subscription::SetToken("U");
             Subscription::SetToken("T");
         },
         {"T Announcements, Personal"}},
        {"the same token again",
         [](auto& t) {
             t.Accept("T");
             Subscription::SetToken("T");
         },
         {}},
        {"no token", [](auto&) {}, {}},
    };
    for (const auto& [name, steps, sent] : cases) {
        // Clears what the row before stored, since all rows share one fixture.
        Preferences::DeleteAll();
        steps(*this);
        EXPECT_EQ(Subscription::needsCommit(), !sent.empty()) << name;
        EXPECT_EQ(Commit(), sent) << name;
        EXPECT_FALSE(Subscription::needsCommit()) << name;
        DateTime::SetClock({});
    }
}

// A refused "T None" does not hold back the request for U. Both failures leave their traces: T
// stays under the unsubscribe key and no timestamp is stored, so the second commit repeats both
// requests and the third has none left.
TEST_F(NotificationSubscriptionTest, KeepsWhatFailedForTheNextCommit) {
    Accept("T");
    Subscription::SetToken("U");
    server->failures = 2;
    EXPECT_THAT(Commit(), ElementsAre("T None", "U Announcements, Personal"));
    EXPECT_EQ(Preferences::GetString(Subscription::UNSUBSCRIBE_TOKEN_KEY), "T");
    EXPECT_FALSE(Preferences::HasKey(Subscription::SUBSCRIBED_TIMESTAMP_KEY));
    EXPECT_THAT(Commit(), ElementsAre("T None", "U Announcements, Personal"));
    EXPECT_FALSE(Preferences::HasKey(Subscription::UNSUBSCRIBE_TOKEN_KEY));
    EXPECT_EQ(Preferences::GetString(Subscription::SUBSCRIBED_NOTIFICATIONS_KEY),
              "Announcements, Personal");
    EXPECT_THAT(Commit(), ElementsAre());
}

TEST_F(NotificationSubscriptionTest, ASaveThatFailsIsRaisedAndWhatItHeldIsSentAgain) {
    Accept("T");
    // A folder in the preferences' place: every save of them fails.
    ExpectError("Cannot write");
    const std::filesystem::path file = UserFolders::Config() / "preferences.json";
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "blocked");
    // Both setters throw, yet their changes hold in memory, which is why the commit below sends U
    // with Announcements alone.
    EXPECT_THROW(Subscription::SetSubscription(Announcements), std::system_error);
    EXPECT_THROW(Subscription::SetToken("U"), std::system_error);

    // The backend takes both requests, but neither outcome reaches the disk, so neither counts.
    EXPECT_THAT(Commit(), ElementsAre("T None", "U Announcements"));
    EXPECT_EQ(Preferences::GetString(Subscription::UNSUBSCRIBE_TOKEN_KEY), "T");
    EXPECT_FALSE(Preferences::HasKey(Subscription::SUBSCRIBED_TIMESTAMP_KEY));
    EXPECT_TRUE(Subscription::needsCommit());

    // It takes remove_all here, as remove does not delete a folder that still has something in it.
    std::filesystem::remove_all(file);
    EXPECT_THAT(Commit(), ElementsAre("T None", "U Announcements"));
    EXPECT_FALSE(Subscription::needsCommit());
}

// The request is held for 5 seconds, past the timeout of 2, and the commit still waits. Once
// released it is accepted, and the single recorded request shows that it was not sent twice.
TEST_F(NotificationSubscriptionTest, ACommitWaitsForItsRequestsWhateverTheTimeout) {
    Subscription::SetTimeout(2);
    Subscription::SetToken("T");
    server->holds = true;
    const TaskHandle commit = Subscription::Commit();
    StepSeconds(5);
    EXPECT_TRUE(Subscription::commitInProcess()) << "the request still runs";
    server->holds = false;
    EXPECT_TRUE(StepUntil([] { return !Subscription::commitInProcess(); }, 1));
    EXPECT_FALSE(commit.isRunning());
    EXPECT_FALSE(Subscription::needsCommit()) << "its answer counts";
    EXPECT_THAT(server->Take(), ElementsAre("T Announcements, Personal"));
}

TEST_F(NotificationSubscriptionTest, RefusesChangesDuringACommitAndACommitBeforeItsServer) {
    Subscription::SetToken("T");
    server->holds = true;
    Subscription::Commit();
    EXPECT_THROW(Subscription::SetToken("U"), std::logic_error);
    EXPECT_THROW(Subscription::SetSubscription(None), std::logic_error);
    // A second commit is logged as an error and gives an empty handle, while changes throw. With a
    // commit running, needsCommit is false although T has not been accepted yet.
    ExpectError("Commit already in process");
    EXPECT_FALSE(Subscription::Commit());
    EXPECT_FALSE(Subscription::needsCommit());

    // Without a server, Commit throws rather than returning an empty handle.
    Subscription::Init(nullptr);
    EXPECT_THROW(Subscription::Commit(), std::logic_error);
}

TEST_F(NotificationSubscriptionTest, ReadsUnknownStoredNamesAsTheirDefaults) {
    // No type has this name, so the stored text counts as the default, which is both types.
    Preferences::SetString(Subscription::SUBSCRIPTION_KEY, "Everything");
    EXPECT_EQ(Subscription::subscription(), Announcements | Personal);
    Subscription::SetSubscription(Personal);
    EXPECT_TRUE(Subscription::IsSubscribedTo(Personal));
    // A combined value asks for all of its types at once, and Announcements is missing.
    EXPECT_FALSE(Subscription::IsSubscribedTo(Announcements | Personal));
    EXPECT_EQ(ParseNotificationTypes("Personal, Announcements"), Announcements | Personal);
    EXPECT_EQ(ParseNotificationTypes("None"), None);
}

using In = const httplib::Request&;
using Out = httplib::Response&;

class SubscriptionServerTest : public HttpTest {
protected:
    /// What the server's handler got: success, or the error's text.
    std::string Send(NotificationSubscriptionServer& endpoint, NotificationTypes types) {
        // Stays "none" if the handler is not called, which matches no expected answer.
        std::string answer = "none";
        Finish(endpoint.SetSubscription(
            "T", types, [&](bool success, const std::optional<std::string>& error) {
                answer = success ? "success" : error.value_or("no text");
            }));
        return answer;
    }

    // Read by the server's handler, and changed just between calls to Send, which wait for the
    // answer.
    int status = 200;
};

TEST_F(SubscriptionServerTest, PostsTheTokenAndTypesSignedOnlyWhenLoggedIn) {
    server->Post("/api/v2/user/login", [](In, Out out) {
        out.body = R"({"AccessToken":"secret","VexloId":"me"})";
        out.set_header("Date", "Sat, 01 Jan 2000 00:00:00 GMT");
    });
    server->Post("/push/api/v1/devices", [this](In, Out out) { out.status = status; });
    server.Start();
    auto auth = std::make_shared<VexloAuth>(server.uri(), UserFolders::Data() / "Auth",
                                            VexloAuthPlatforms::Anonymous);
    NotificationSubscriptionServer endpoint(server.uri("/push/"), auth);

    EXPECT_EQ(Send(endpoint, Announcements | Personal), "success");
    status = 503;
    EXPECT_THAT(Send(endpoint, None), HasSubstr("503"));
    Finish(auth->AuthenticateAsync({}));
    status = 200;
    EXPECT_EQ(Send(endpoint, Personal), "success");

    // Two posts come before the login, the login itself is at index 2, and one post follows it.
    // The null body marks the login, which the loop skips. Authorization is expected at index 3
    // alone.
    const std::vector<httplib::Request> requests = TakeRequests();
    ASSERT_EQ(requests.size(), 4u);
    const char* bodies[] = {"Announcements, Personal", "None", nullptr, "Personal"};
    for (std::size_t i : {0u, 1u, 3u}) {
        EXPECT_EQ(requests[i].path, "/push/api/v1/devices");
        EXPECT_EQ(requests[i].get_header_value("Content-Type"), "application/json");
        const Json body = Json::Parse(requests[i].body);
        EXPECT_EQ(body.At("Token").AsText(), "T");
        EXPECT_EQ(body.At("NotificationTypes").AsText(), bodies[i]);
        EXPECT_EQ(requests[i].has_header("Authorization"), i == 3);
    }
}

TEST_F(SubscriptionServerTest, ASilentBackendEndsInAFailure) {
    // The answer takes 1 second and the endpoint gives up after 0.2, so Send gets an error text.
    // The endpoint also works without an auth object.
    server->Post(".*", [](In, Out) { std::this_thread::sleep_for(std::chrono::seconds(1)); });
    server.Start();
    NotificationSubscriptionServer endpoint(server.uri("/"), nullptr);
    endpoint.timeout = 0.2f;
    EXPECT_THAT(Send(endpoint, Personal), HasSubstr("TimedOut"));
}

}  // namespace
}  // namespace gorath
