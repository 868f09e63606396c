/*
 * Checks how a MultiFriendManager presents several friend managers as one: it folds their states,
 * joins their friend lists and passes calls and events between them and its callers. SetManager is
 * a member whose state, users and events the tests drive by hand, with counters for some of the
 * calls that reach it. The two members have different user types, because the group finds the
 * member for a user by asking about the user's type. The state and error handling that SetManager
 * inherits from BaseFriendManager is tested on its own as well.
 */
#include "platform/friends/MultiFriendManager.h"

#include <gmock/gmock.h>

#include "platform/friends/BaseFriendManager.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using State = FriendManagerState;

struct PlainUser : IUser {
    explicit PlainUser(std::string id, bool isLocal = false)
        : userId(std::move(id)), local(isLocal) {}
    std::string id() const override { return userId; }
    std::string name() const override { return userId; }
    std::shared_ptr<Texture> portrait() const override { return nullptr; }
    DateTime portraitRefreshTimeUTC() const override { return {}; }
    Gender gender() const override { return Gender::Undetermined; }
    bool installed() const override { return true; }
    bool isLocalUser() const override { return local; }
    std::string userId;
    bool local;
};

/// A network's manager whose state and users a test sets.
template <class TUser>
struct SetManager : BaseFriendManager<TUser> {
    using BaseFriendManager<TUser>::SetState;
    using BaseFriendManager<TUser>::baseFriendsList;
    using BaseFriendManager<TUser>::baseLocalUser;

    std::string name() const override { return "Set"; }
    Connection AddUserChangedHandler(IFriendManager::UserChangedHandler handler) override {
        return userChanged.Connect(std::move(handler));
    }
    void RemoveUserChangedHandler(Connection connection) override {
        userChanged.Disconnect(connection);
    }
    // Only counts the call: the callback is not run and the returned handle is empty.
    TaskHandle DownloadPortrait(std::shared_ptr<PortraitRequest>,
                                Action<PortraitRequest&>) override {
        ++downloads;
        return {};
    }
    TaskHandle RefreshPortraits(std::optional<UserList>) override { return {}; }
    TaskHandle Refresh() override {
        ++refreshes;
        return {};
    }
    bool hasStateSubscribers() const { return !this->stateChangedEvent.empty(); }
    // Raises the event directly, whatever state the manager is in, so a test can see what the
    // group filters out.
    void Change(const std::shared_ptr<IUser>& user) { userChanged(*this, {user}); }

    Event<IFriendManager&, const FriendManagerUserChangedEventArgs&> userChanged;
    int downloads = 0;
    int refreshes = 0;
};

// Adds nothing but a type of its own, which gives the second manager users that the first does not
// claim, although an OtherUser is also a PlainUser.
struct OtherUser : PlainUser {
    using PlainUser::PlainUser;
};

using PlainManager = SetManager<PlainUser>;
using OtherManager = SetManager<OtherUser>;

class MultiFriendManagerTest : public WorldTest {
protected:
    MultiFriendManagerTest() {
        group.AddManager(first);
        group.AddManager(second);
    }

    std::shared_ptr<PlainManager> first = std::make_shared<PlainManager>();
    std::shared_ptr<OtherManager> second = std::make_shared<OtherManager>();
    MultiFriendManager group;
};

TEST_F(MultiFriendManagerTest, FoldsTheMembersStates) {
    // Refreshing outranks Ready, Ready outranks the errors and NotConnected, and an error outranks
    // NotConnected and Uninitialized. An AuthenticationError comes out of the fold as a plain
    // Error.
    const struct {
        State a, b, folded;
    } cases[] = {
        {State::Uninitialized, State::Uninitialized, State::Uninitialized},
        {State::Ready, State::NotConnected, State::Ready},
        {State::NotConnected, State::Error, State::Error},
        {State::Uninitialized, State::AuthenticationError, State::Error},
        {State::Ready, State::Refreshing, State::Refreshing},
        {State::Error, State::Ready, State::Ready},
    };
    std::vector<State> heard;
    group.AddStateChangedHandler([&](IFriendManager&, const FriendManagerStateChangedEventArgs& c) {
        heard.push_back(c.state);
    });
    // The rows run on the same two managers and each sets them one at a time, so states halfway
    // through a row are heard as well. In the fifth row first becomes Ready while second still has
    // AuthenticationError, which folds to Ready before second's change makes it Refreshing.
    for (const auto& [a, b, folded] : cases) {
        first->SetState(a, std::nullopt);
        second->SetState(b, std::nullopt);
        EXPECT_EQ(group.state(), folded) << EnumName(a) << " " << EnumName(b);
    }
    EXPECT_THAT(heard, ElementsAre(State::Ready, State::Error, State::Ready, State::Refreshing,
                                   State::Ready))
        << "each change of the folded state, once";

    MultiFriendManager empty;
    EXPECT_EQ(empty.state(), State::Uninitialized);
    EXPECT_EQ(empty.localUser(), nullptr);
    EXPECT_EQ(empty.error(), std::nullopt);
    EXPECT_EQ(empty.friendCount(), 0);
}

TEST_F(MultiFriendManagerTest, JoinsUsersAndRoutesPortraits) {
    first->baseFriendsList = UserList{std::make_shared<PlainUser>("a")};
    second->baseFriendsList =
        UserList{std::make_shared<OtherUser>("b"), std::make_shared<OtherUser>("c")};
    // Only second has a local user and an error, so the group has to look past first to find them.
    second->baseLocalUser = std::make_shared<OtherUser>("me", true);
    second->SetState(State::Error, FriendManagerError{true, "down", "", ""});
    std::vector<std::string> ids;
    const UserList joined = group.friends().value();
    for (const auto& user : joined) ids.push_back(user->id());
    EXPECT_THAT(ids, ElementsAre("a", "b", "c"));
    EXPECT_EQ(group.friendCount(), 3);
    EXPECT_EQ(group.localUser()->id(), "me");
    EXPECT_EQ(group.error()->errorMessage, "down");

    const OtherUser other("b");
    EXPECT_EQ(group.GetManagerForUser(other), second);
    group.DownloadPortrait(std::make_shared<PortraitRequest>(
                               PortraitRequest{std::make_shared<OtherUser>("b"), 50, 50}),
                           {});
    EXPECT_EQ(second->downloads, 1);
    struct Stranger : PlainUser {
        using PlainUser::PlainUser;
    };
    // No member accepts a Stranger, even though it derives from PlainUser. The group then closes
    // the request itself: the handle is empty, and isDone and the callback are both settled before
    // DownloadPortrait returns.
    auto orphan =
        std::make_shared<PortraitRequest>(PortraitRequest{std::make_shared<Stranger>("z"), 50, 50});
    bool isCompleted = false;
    EXPECT_FALSE(group.DownloadPortrait(orphan, [&](PortraitRequest&) { isCompleted = true; }));
    EXPECT_TRUE(orphan->isDone && isCompleted);
    EXPECT_EQ(orphan->portrait, nullptr);

    group.SetDownloadingPaused(true);
    EXPECT_TRUE(first->downloadingPaused() && second->downloadingPaused());
    group.Refresh();
    EXPECT_EQ(first->refreshes + second->refreshes, 2);
}

// The change to "a" is dropped because first is not Ready yet; "b" and "me" follow once it is. The
// local user that second reports is not the group's player "me" and is not passed on. A change
// without a user still passes and is heard as "nobody".
TEST_F(MultiFriendManagerTest, ForwardsUserChangesOnlyWhenReadyAndForItsOwnPlayer) {
    std::vector<std::string> heard;
    group.AddUserChangedHandler([&](IFriendManager&, const FriendManagerUserChangedEventArgs& c) {
        heard.push_back(c.user ? c.user->id() : "nobody");
    });
    first->baseLocalUser = std::make_shared<PlainUser>("me", true);
    first->Change(std::make_shared<PlainUser>("a"));
    first->SetState(State::Ready, std::nullopt);
    first->Change(std::make_shared<PlainUser>("b"));
    first->Change(std::make_shared<PlainUser>("me", true));
    second->Change(std::make_shared<OtherUser>("someone else", true));
    first->Change(nullptr);
    EXPECT_THAT(heard, ElementsAre("b", "me", "nobody"));
}

// The group hooks into its members with its first state handler and unhooks with the last, so
// removing one of two changes nothing. A member added in between is hooked at once.
TEST_F(MultiFriendManagerTest, MembersCarryItsHandlerOnlyWhileItHasSubscribers) {
    EXPECT_FALSE(first->hasStateSubscribers());
    const Connection one = group.AddStateChangedHandler({[](auto&, const auto&) {}});
    const Connection two = group.AddStateChangedHandler({[](auto&, const auto&) {}});
    EXPECT_TRUE(first->hasStateSubscribers() && second->hasStateSubscribers());
    auto third = std::make_shared<PlainManager>();
    group.AddManager(third);
    EXPECT_TRUE(third->hasStateSubscribers());
    group.RemoveStateChangedHandler(one);
    EXPECT_TRUE(first->hasStateSubscribers());
    group.RemoveStateChangedHandler(two);
    EXPECT_FALSE(first->hasStateSubscribers() || third->hasStateSubscribers());

    EXPECT_THROW(group.AddManager(first), std::logic_error);
    group.RemoveManager(third);
    EXPECT_THROW(group.RemoveManager(third), std::logic_error);
    group.Dispose();
    EXPECT_TRUE(first->isDisposed() && second->isDisposed());
}

// The first call moves the state to Ready and is heard. The second keeps Ready, so nobody is told,
// yet its empty error replaces "old". A handler therefore does not learn of a change in the error
// alone.
TEST(BaseFriendManager, TellsOnlyRealChangesButAlwaysKeepsTheError) {
    PlainManager manager;
    int heard = 0;
    manager.AddStateChangedHandler([&](auto&, const auto&) { ++heard; });
    manager.SetState(State::Ready, FriendManagerError{true, "old", "", ""});
    manager.SetState(State::Ready, std::nullopt);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(manager.error(), std::nullopt);
    EXPECT_EQ(manager.friends(), std::nullopt);
    EXPECT_EQ(manager.friendCount(), 0);
    // The check is for the exact type: an OtherUser is refused though it derives from PlainUser.
    EXPECT_TRUE(manager.IsUserOfThisType(PlainUser("x")));
    EXPECT_FALSE(manager.IsUserOfThisType(OtherUser("x")));
}

}  // namespace
}  // namespace gorath
