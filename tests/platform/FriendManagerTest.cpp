/*
 * Runs the Facebook friend manager against a session that a test answers by hand, and follows its
 * states, its users and the waiting between refreshes. A refresh leaves a request in the session,
 * Step lets the manager's tasks go on, and Answer calls the stored callback, which brings the
 * manager to Ready or Error. The fixture's handler collects the state changes in order. To play a
 * login, a logout or a change of account, a test changes the session's fields and then refreshes
 * or steps.
 */
#include <gmock/gmock.h>

#include "engine/render/Texture.h"
#include "platform/friends/FacebookFriendManager.h"
#include "platform/friends/MultiFriendManager.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using State = FriendManagerState;

/// A session whose login and graph answers a test gives by hand.
struct ScriptedSession : FacebookSession {
    bool isInitialized() const override { return true; }
    std::optional<std::string> userId() const override { return account; }
    bool isLoggingIn() const override { return loggingIn; }
    std::optional<std::string> name() const override { return fullName; }
    std::optional<std::string> firstName() const override { return shortName; }
    void GraphRequest(const std::string& query, Action<const GraphReply&> callback) override {
        // The queries stay as a record of everything asked, while the pending callbacks shrink as
        // they are answered.
        queries.push_back(query);
        pending.push_back(std::move(callback));
    }

    /// Answers the oldest request.
    void Answer(GraphReply reply) {
        ASSERT_FALSE(pending.empty());
        // Taken off the list before it runs, since a callback that sends a new request would add
        // to the list in the middle of the call.
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback(reply);
    }

    // Empty while nobody is logged in.
    std::optional<std::string> account;
    bool loggingIn = false;
    std::optional<std::string> fullName = "Ada Lovelace";
    std::optional<std::string> shortName = "Ada";
    std::vector<std::string> queries;
    std::vector<Action<const GraphReply&>> pending;
};

// The first gender is in capitals and the second friend has no first name, so the friends also
// show that case is ignored and that the full name fills in: "12 Cy Cy Female".
constexpr const char* twoFriends =
    R"({"data":[{"id":"11","name":"Bo Bell","first_name":"Bo","gender":"MALE"},
                {"id":"12","name":"Cy","gender":"female"}]})";

// No list and an empty list both give an empty result, so a test that cares about the difference
// has to check has_value itself.
std::vector<std::string> Describe(const std::optional<UserList>& users) {
    std::vector<std::string> texts;
    for (const auto& user : users.value_or(UserList())) {
        // The cast is unchecked and relies on the list holding the manager's own kind of user.
        const auto& facebook = static_cast<const FacebookFriendManager::User&>(*user);
        texts.push_back(facebook.id() + " " + facebook.name() + " " + facebook.fullName + " " +
                        EnumName(facebook.gender()));
    }
    return texts;
}

class FacebookFriendManagerTest : public WorldTest {
protected:
    FacebookFriendManagerTest() {
        manager.AddStateChangedHandler(
            [this](IFriendManager&, const FriendManagerStateChangedEventArgs& change) {
                states.push_back(change.state);
            });
    }

    // Declared before the manager, which is built from it.
    std::shared_ptr<ScriptedSession> session = std::make_shared<ScriptedSession>();
    FacebookFriendManager manager{session};
    std::vector<State> states;
};

TEST_F(FacebookFriendManagerTest, ListsFriendsInEachState) {
    // A case without a reply leaves its request open and so stays in Refreshing. The last one has
    // a reply with neither data nor error: the state is Error, but there is no error text to show.
    const struct {
        std::optional<std::string> account;
        std::optional<FacebookSession::GraphReply> reply;
        State state;
        std::vector<std::string> friends;
        std::optional<std::string> error;
    } cases[] = {
        {std::nullopt, std::nullopt, State::NotConnected, {}, std::nullopt},
        {"10", std::nullopt, State::Refreshing, {}, std::nullopt},
        {"10",
         FacebookSession::GraphReply{twoFriends, std::nullopt},
         State::Ready,
         {"11 Bo Bo Bell Male", "12 Cy Cy Female"},
         std::nullopt},
        {"10",
         FacebookSession::GraphReply{R"({"data":[]})", std::nullopt},
         State::Ready,
         {},
         std::nullopt},
        {"10",
         FacebookSession::GraphReply{std::nullopt, "Network down"},
         State::Error,
         {},
         "Network down"},
        {"10", FacebookSession::GraphReply{}, State::Error, {}, std::nullopt},
    };
    for (const auto& [account, reply, state, friends, error] : cases) {
        // Each case gets its own session and manager, because a manager accepts Init only once.
        auto scripted = std::make_shared<ScriptedSession>();
        scripted->account = account;
        FacebookFriendManager fresh(scripted);
        EXPECT_EQ(fresh.state(), State::Uninitialized);
        fresh.Init();
        Step();
        if (reply) scripted->Answer(*reply);
        const std::string name = account.value_or("logged out") + " " + EnumName(state);
        EXPECT_EQ(fresh.state(), state) << name;
        EXPECT_EQ(Describe(fresh.friends()), friends) << name;
        EXPECT_EQ(fresh.friendCount(), static_cast<int>(friends.size())) << name;
        // Only Ready has a list at all. With no friends it is there but empty, and in the other
        // states it is missing.
        EXPECT_EQ(fresh.friends().has_value(), state == State::Ready) << name;
        EXPECT_EQ(fresh.localUser() != nullptr, account.has_value()) << name;
        const auto failure = fresh.error();
        EXPECT_EQ(failure ? std::optional(failure->errorMessage) : std::nullopt, error) << name;
        // An error exists only in the case that has a text, so the expected text is there to be
        // read, and it serves as the title too.
        if (failure) {
            EXPECT_TRUE(failure->shouldNotifyUser);
            EXPECT_EQ(failure->userActionTitle, *error);
        }
    }
    EXPECT_THAT(session->queries, ElementsAre()) << "the fixture's own manager was never used";
}

TEST_F(FacebookFriendManagerTest, BuildsThePlayerFromTheSessionAndKeepsTheirPortrait) {
    session->account = "10";
    manager.Init();
    Step();
    EXPECT_THAT(session->queries, ElementsAre(FacebookFriendManager::FRIENDS_QUERY));
    session->Answer({twoFriends, std::nullopt});
    const auto& local = static_cast<FacebookFriendManager::User&>(*manager.localUser());
    EXPECT_EQ(local.id(), "10");
    EXPECT_EQ(local.name(), "Ada");
    EXPECT_EQ(local.fullName, "Ada Lovelace");
    EXPECT_TRUE(local.isLocalUser());
    EXPECT_TRUE(local.installed());

    const auto picture = std::make_shared<Texture>(50, 50);
    static_cast<FacebookFriendManager::User&>(*manager.localUser()).picture = picture;
    manager.Refresh();
    // The player is brought up to date by Refresh itself, before the graph has answered. The
    // portrait is carried over while the account id stays the same, and dropped when it changes
    // from 10 to 20.
    EXPECT_EQ(manager.localUser()->portrait(), picture) << "same account";
    session->Answer({twoFriends, std::nullopt});
    session->account = "20";
    manager.Refresh();
    EXPECT_EQ(manager.localUser()->portrait(), nullptr) << "another account";
    session->Answer({twoFriends, std::nullopt});
    // Logged out, the refresh sends no query to answer; one step takes it to NotConnected.
    session->account.reset();
    manager.Refresh();
    Step();
    EXPECT_EQ(manager.localUser(), nullptr);
    EXPECT_EQ(manager.state(), State::NotConnected);
    // Four refreshes, each starting with Refreshing: three end in Ready and the one after the
    // logout in NotConnected.
    EXPECT_THAT(states, ElementsAre(State::Refreshing, State::Ready, State::Refreshing,
                                    State::Ready, State::Refreshing, State::Ready,
                                    State::Refreshing, State::NotConnected));
    EXPECT_THROW(manager.Init(), std::logic_error);
}

TEST_F(FacebookFriendManagerTest, ARefreshWaitsForTheOneInFlightAndForALogin) {
    session->account = "10";
    // The login is still going on when Init asks for the friends, so the query is held back until
    // the flag falls, however many steps pass.
    session->loggingIn = true;
    manager.Init();
    Step(3);
    EXPECT_THAT(session->queries, ElementsAre()) << "waits for the login";
    session->loggingIn = false;
    Step();
    ASSERT_EQ(session->queries.size(), 1u);

    // The first query is still unanswered, so this refresh waits as a running task. A further one
    // is turned away with an empty handle.
    const TaskHandle waiting = manager.Refresh();
    EXPECT_TRUE(waiting.isRunning());
    EXPECT_FALSE(manager.Refresh()) << "only one waits";
    Step(3);
    EXPECT_EQ(session->queries.size(), 1u);
    session->Answer({R"({"data":[]})", std::nullopt});
    // The answer only clears the way; the waiting task needs steps of its own before it sends the
    // second query.
    Step(2);
    EXPECT_EQ(session->queries.size(), 2u) << "the waiting one goes on";
    session->Answer({twoFriends, std::nullopt});
    EXPECT_EQ(manager.friendCount(), 2);
}

TEST_F(FacebookFriendManagerTest, ReadsGendersAndComparesUsers) {
    const std::pair<std::optional<std::string>, Gender> genders[] = {
        {"male", Gender::Male},
        {"FeMale", Gender::Female},
        {"other", Gender::Undetermined},
        {"", Gender::Undetermined},
        {std::nullopt, Gender::Undetermined}};
    for (const auto& [text, gender] : genders) {
        EXPECT_EQ(FacebookFriendManager::ParseGender(text), gender) << text.value_or("none");
    }
    FacebookFriendManager::User a("1"), b("1");
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.HashCode(), b.HashCode());
    // The picture is part of the comparison, so two users with the same id can still be unequal.
    b.picture = std::make_shared<Texture>(1, 1);
    EXPECT_FALSE(a == b);
}

/// A user of another kind, or of a kind derived from the manager's own.
struct OtherUser : FacebookFriendManager::User {
    using FacebookFriendManagerUser::FacebookFriendManagerUser;
};

TEST_F(FacebookFriendManagerTest, TellsItsOwnUsersAndRefreshesOldPortraits) {
    FacebookFriendManager::User own("1");
    OtherUser other("2");
    // The exact type decides: a user of a derived kind is refused although it is also a User.
    EXPECT_TRUE(manager.IsUserOfThisType(own));
    EXPECT_FALSE(manager.IsUserOfThisType(other));

    const DateTime now = DateTime::UtcNow();
    // A clock that stands still keeps the ages below exact to the second.
    DateTime::SetClock([now] { return now; });
    own.picture = std::make_shared<Texture>(1, 1);
    own.pictureTime = now - TimeSpan::FromSeconds(3600);
    EXPECT_FALSE(manager.ShouldRefreshPortrait(own));
    // A portrait is old only after more than an hour: at 3600 seconds it is kept, at 3601 it is
    // due.
    own.pictureTime = now - TimeSpan::FromSeconds(3601);
    EXPECT_TRUE(manager.ShouldRefreshPortrait(own));
    // Without a picture the time does not matter, so even one stamped just now is due.
    own.picture = nullptr;
    own.pictureTime = now;
    EXPECT_TRUE(manager.ShouldRefreshPortrait(own));
    // The clock is shared by the whole program, so the fixed one is taken out before it reaches
    // other tests.
    DateTime::SetClock({});

    manager.Dispose();
    // A second call has to do no harm.
    manager.Dispose();
    EXPECT_TRUE(manager.isDisposed());
}

}  // namespace
}  // namespace gorath
