/*
 * Runs a FacebookFriendManager against a local HTTP server and checks which portrait requests
 * leave it and what its users hold afterwards. The session hands over the friend list as literal
 * reply text, Init turns it into users, and RefreshPortraits or DownloadPortrait then fetch from
 * the server. The server's handler runs on threads of its own, so the recorded targets are locked
 * and the release flag is atomic.
 */
#include <gmock/gmock.h>

#include "engine/render/Texture.h"
#include "platform/friends/FacebookFriendManager.h"
#include "support/ExpectedErrors.h"
#include "support/game/HttpTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using In = const httplib::Request&;
using Out = httplib::Response&;

/// Logged in as "me", with the friends it is given.
struct FixedSession : FacebookSession {
    bool isInitialized() const override { return true; }
    std::optional<std::string> userId() const override { return "me"; }
    bool isLoggingIn() const override { return false; }
    std::optional<std::string> name() const override { return "Me Myself"; }
    std::optional<std::string> firstName() const override { return "Me"; }
    // The callback runs before GraphRequest returns, and every query gets the same text, whatever
    // it asked for.
    void GraphRequest(const std::string&, Action<const GraphReply&> callback) override {
        callback({friends, std::nullopt});
    }
    std::string friends;
};

class FriendPortraitsTest : public HttpTest {
protected:
    FriendPortraitsTest() {
        server->Get(".*", [this](In in, Out out) {
            const std::scoped_lock lock(mutex);
            // Recorded ahead of the special cases, so a failed or held request counts as sent too.
            targets.push_back(in.target);
            if (in.path.starts_with("/missing")) return void(out.status = 404);
            // Keeps a download in flight until isReleased is set, which lets a test look at the
            // manager midway.
            if (in.path.starts_with("/held")) {
                while (!isReleased) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            out.set_content(std::string(AsText(picture)), "image/png");
        });
        server.Start();
        // Trailing slashes are cut so that the recorded targets begin with a single one, as in
        // "/me/picture".
        manager.graphHost = server.uri("").ToString();
        while (manager.graphHost.ends_with('/')) manager.graphHost.pop_back();
        manager.AddUserChangedHandler(
            [this](IFriendManager&, const FriendManagerUserChangedEventArgs& change) {
                changed.push_back(change.user->id());
            });
    }

    // Sets the flag before the stop, because a handler still waiting on it would not return.
    ~FriendPortraitsTest() override {
        isReleased = true;
        server.Stop();
    }

    void Befriend(const std::string& friends) {
        session->friends = friends;
        manager.Init();
        Step();
    }

    // Empties the list as it reads it, so each call yields the requests made since the last one.
    std::vector<std::string> Targets() {
        const std::scoped_lock lock(mutex);
        return std::exchange(targets, {});
    }

    Bytes picture = Texture(50, 50).EncodePng();
    std::shared_ptr<FixedSession> session = std::make_shared<FixedSession>();
    FacebookFriendManager manager{session};
    std::vector<std::string> changed;
    std::mutex mutex;
    std::vector<std::string> targets;
    std::atomic<bool> isReleased = false;
};

// The id "a b/c?d" has to stay one path segment: the space becomes %20, the slash %2F and the
// question mark %3F. The id "missing" leads to the path the server answers with 404.
TEST_F(FriendPortraitsTest, FetchesEachPortraitOnceFromAnEncodedAddress) {
    Befriend(R"({"data":[{"id":"a b/c?d"},{"id":"missing"}]})");
    ASSERT_EQ(manager.state(), FriendManagerState::Ready);
    Finish(manager.RefreshPortraits(std::nullopt));
    EXPECT_THAT(Targets(), UnorderedElementsAre("/me/picture?width=50&height=50",
                                                "/a%20b%2Fc%3Fd/picture?width=50&height=50",
                                                "/missing/picture?width=50&height=50"));
    const UserList friends = manager.friends().value();
    ASSERT_NE(friends[0]->portrait(), nullptr);
    EXPECT_EQ(friends[0]->portrait()->width(), 50);
    EXPECT_EQ(friends[1]->portrait(), nullptr) << "a failed image changes nothing";
    EXPECT_NE(manager.localUser()->portrait(), nullptr);
    EXPECT_THAT(changed, UnorderedElementsAre("me", "a b/c?d"));
    EXPECT_FALSE(manager.isDownloadingPortraits());

    // The second run asks for "missing" alone, since that user still has no portrait.
    Finish(manager.RefreshPortraits(std::nullopt));
    EXPECT_THAT(Targets(), ElementsAre("/missing/picture?width=50&height=50"))
        << "fresh portraits wait for their hour";
}

TEST_F(FriendPortraitsTest, APortraitThatArrivesWhileRefreshingRaisesNothing) {
    session->friends = R"({"data":[{"id":"1"}]})";
    manager.fetchPortraitsAutomatically = true;
    manager.Init();
    session->friends.clear();  // the next refresh stays in flight: no reply text
    Step();
    Finish(manager.DownloadPortrait(
        std::make_shared<PortraitRequest>(PortraitRequest{manager.friends()->at(0), 50, 50}), {}));
    // The automatic fetch of the player's own portrait runs beside it and may land later.
    EXPECT_TRUE(Await([&] { return !manager.isDownloadingPortraits() && changed.size() >= 2; }));
    EXPECT_THAT(changed, UnorderedElementsAre("me", "1"));
}

// While paused, the first run fetches portrait 1 and then waits before portrait 2. The second run
// starts in that gap, so the first one ends on resuming without touching friends[1]. The id "held"
// keeps the second run busy while the flag is checked.
TEST_F(FriendPortraitsTest, ANewerRunSupersedesAnOlderOneBetweenDownloads) {
    Befriend(R"({"data":[{"id":"1"},{"id":"2"},{"id":"held"}]})");
    manager.SetDownloadingPaused(true);
    const UserList friends = manager.friends().value();
    const TaskHandle first = manager.RefreshPortraits(UserList{friends[0], friends[1]});
    EXPECT_TRUE(Await([&] { return friends[0]->portrait() != nullptr; }));
    Step(5);
    const TaskHandle second = manager.RefreshPortraits(UserList{friends[2]});
    manager.SetDownloadingPaused(false);
    Finish(first);
    EXPECT_TRUE(manager.isDownloadingPortraits()) << "the newer run owns the flag";
    isReleased = true;
    Finish(second);
    EXPECT_FALSE(manager.isDownloadingPortraits());
    EXPECT_EQ(friends[1]->portrait(), nullptr) << "the older run stopped";
    EXPECT_NE(friends[2]->portrait(), nullptr);
}

// The user's type derives from the manager's own user type and still gets no download. The request
// is completed all the same, so the caller's callback runs, but nothing reaches the server.
TEST_F(FriendPortraitsTest, AnotherManagersUserGetsNoDownload) {
    struct Stranger : FacebookFriendManagerUser {
        using FacebookFriendManagerUser::FacebookFriendManagerUser;
    };
    auto request =
        std::make_shared<PortraitRequest>(PortraitRequest{std::make_shared<Stranger>("x"), 50, 50});
    ExpectError("No facebook profile");
    bool isCompleted = false;
    Finish(manager.DownloadPortrait(request,
                                    [&](PortraitRequest& done) { isCompleted = done.isDone; }));
    EXPECT_TRUE(isCompleted);
    EXPECT_THAT(Targets(), ElementsAre());
}

}  // namespace
}  // namespace gorath
