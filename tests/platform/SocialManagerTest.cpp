/*
 * Takes SocialManager through login, friend refresh and logout against the simulated social
 * network. A test sets the network's next answer, calls ManageFacebookSession, and compares the
 * callback with the state of the SDK and of the friend manager. The callback reports whether the
 * session was handled without an error, not whether the player is logged in. The SDK is one shared
 * instance, so what one step leaves in it, such as an open session, decides what the next call
 * does.
 */
#include "platform/social/SocialManager.h"

#include <gmock/gmock.h>

#include <vector>

#include "base/Log.h"
#include "platform/sdk/EventSdk.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using Answer = SocialNetworkSdk::LoginAnswer;

class SocialManagerTest : public WorldTest {
protected:
    SocialNetworkSdk& sdk() { return SocialNetworkSdk::instance(); }

    SocialManager manager;
};

// A cancelled dialog answers true with nobody logged in; an error answers false.
TEST_F(SocialManagerTest, AnswersEachLoginAsTheNetworkDoes) {
    struct Case {
        Answer login;
        bool answer;
        bool loggedIn;
    };
    // Success comes last: once a session is open, a further call refreshes the friends and would
    // not use nextLogin.
    for (const Case& c : {Case{Answer::Cancelled, true, false}, Case{Answer::Error, false, false},
                          Case{Answer::Success, true, true}}) {
        sdk().nextLogin = c.login;
        std::vector<bool> answers;
        manager.ManageFacebookSession([&answers](bool success) { answers.push_back(success); });
        // Matching a single element also proves that the callback ran exactly once, and before the
        // call returned.
        EXPECT_THAT(answers, testing::ElementsAre(c.answer)) << int(c.login);
        EXPECT_EQ(sdk().isLoggedIn(), c.loggedIn) << int(c.login);
        EXPECT_FALSE(manager.isLoggingIn);
    }
    EXPECT_THAT(sdk().askedPermissions, testing::ElementsAre("public_profile", "user_friends"));
    EXPECT_EQ(manager.firstName, "Guest");
    EXPECT_EQ(manager.name, "Guest Player");
    EXPECT_EQ(EventSdk::attribution().recentEvents.back().name, "Logged in to Facebook");

    // Logged in already: the friends are refreshed, and no dialog opens.
    const int logins = sdk().logins;
    std::vector<bool> answers;
    manager.ManageFacebookSession([&answers](bool success) { answers.push_back(success); });
    EXPECT_THAT(answers, testing::ElementsAre(true));
    // The answer came from the friend refresh alone, so the login count stands still.
    EXPECT_EQ(sdk().logins, logins);

    SocialManager::FBLogOut();
    EXPECT_FALSE(sdk().isLoggedIn());
    EXPECT_EQ(EventSdk::attribution().recentEvents.back().name, "Logged out of Facebook");
}

// The caller is answered while the SDK is still starting, and the login itself waits for the
// start. The two parts must not both call back.
TEST_F(SocialManagerTest, ARequestBeforeTheStartIsAnsweredOnceAndHandledWhenItStarts) {
    for (const Answer login : {Answer::Success, Answer::Cancelled, Answer::Error}) {
        // The pass with Success leaves a session open, which would turn the next pass into a
        // refresh.
        sdk().LogOut();
        // Held before Init, so that the init callback waits for FinishStart.
        sdk().HoldStart();
        sdk().Init([this] { manager.FBInitCallback(); }, {});
        sdk().nextLogin = login;
        int answers = 0;
        manager.ManageFacebookSession([&answers](bool) { ++answers; });
        EXPECT_EQ(answers, 1) << "at once";
        // No login is attempted before the start has finished.
        EXPECT_EQ(sdk().logins, 0);

        const int logins = sdk().logins;
        sdk().FinishStart();
        EXPECT_EQ(answers, 1) << "not again once the SDK has started";
        // With logins at 0 before the start, FinishStart brings it to 1 through FBInitCallback.
        EXPECT_EQ(sdk().logins, logins + 1) << "the session is still handled";
        EXPECT_EQ(sdk().isLoggedIn(), login == Answer::Success);
        // Put back to 0 for the check before the start in the next pass.
        sdk().logins = 0;
    }
}

TEST_F(SocialManagerTest, AFailedFriendRefreshLogsOut) {
    // An empty result with an error text: the login succeeds and the friend request after it
    // fails.
    sdk().friendsReply = {"", "Network down"};
    sdk().nextLogin = Answer::Success;
    std::vector<bool> answers;
    manager.ManageFacebookSession([&answers](bool success) { answers.push_back(success); });
    EXPECT_THAT(answers, testing::ElementsAre(false));
    // A session without its friends is not kept; the failure closes it again.
    EXPECT_FALSE(sdk().isLoggedIn());
    // The error state and its text outlast the logout, so they can still be shown.
    EXPECT_EQ(manager.facebookFriendManager->state(), FriendManagerState::Error);
    EXPECT_EQ(manager.facebookFriendManager->error()->errorMessage, "Network down");
}

TEST_F(SocialManagerTest, TheFriendManagerFollowsTheSession) {
    std::vector<FriendManagerState> states;
    // Connected before the login, since Refreshing is reported during the call.
    manager.friendsStateChanged.Connect(
        [&states](const FriendManagerStateChangedEventArgs& change) {
            states.push_back(change.state);
        });
    // Friend "8" has no name and must still appear among the ids.
    sdk().friendsReply.rawResult = R"({"data":[{"id":"7","name":"Bo Bell"},{"id":"8"}]})";
    sdk().nextLogin = Answer::Success;
    bool answer = false;
    std::vector<std::string> lines;
    const int listener =
        Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    manager.ManageFacebookSession([&answer](bool success) { answer = success; });
    // The listener writes into a local vector by reference, so it is taken off as soon as the call
    // is done.
    Log::RemoveListener(listener);
    EXPECT_TRUE(answer);
    // Names of the player and the friends are theirs, not the log's.
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("Bo Bell"))));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("Guest Player"))));
    EXPECT_THAT(states,
                testing::ElementsAre(FriendManagerState::Refreshing, FriendManagerState::Ready));
    EXPECT_THAT(sdk().graphQueries, testing::Contains(FacebookFriendManager::FRIENDS_QUERY));
    EXPECT_THAT(manager.FriendIds(), testing::ElementsAre("7", "8"));
    // Asserted, because the next line dereferences it.
    ASSERT_TRUE(manager.facebookFriendManager->localUser());
    EXPECT_EQ(manager.facebookFriendManager->localUser()->id(), "local-player");
    // No picture has arrived: the player's is missing, a stranger's is the default one.
    EXPECT_EQ(manager.GetProfilePicture(), nullptr);
    EXPECT_EQ(manager.GetProfilePictureForId("9"), nullptr);

    // Logged out elsewhere: the next refresh finds nobody.
    SocialManager::FBLogOut();
    // With the session closed, a cancelled login leaves the manager without a user and starts no
    // refresh.
    sdk().nextLogin = Answer::Cancelled;
    manager.ManageFacebookSession([&answer](bool success) { answer = success; });
    EXPECT_TRUE(answer) << "a cancel is no failure";
    // The state is still the one from the earlier refresh; it takes the explicit Refresh below to
    // notice the logout and empty the friend list.
    EXPECT_EQ(manager.facebookFriendManager->state(), FriendManagerState::Ready);
    manager.facebookFriendManager->Refresh();
    EXPECT_EQ(manager.facebookFriendManager->state(), FriendManagerState::NotConnected);
    EXPECT_THAT(manager.FriendIds(), testing::IsEmpty());
}

// Before any login, an empty id and a missing player are both answered with null instead of
// failing.
TEST_F(SocialManagerTest, PicturesFallBackToTheDefault) {
    EXPECT_EQ(manager.GetProfilePicture(), nullptr) << "the default picture is not shipped";
    EXPECT_EQ(manager.GetProfilePictureForId(""), nullptr);
    EXPECT_THAT(manager.FriendIds(), testing::IsEmpty());
}

}  // namespace
}  // namespace gorath
