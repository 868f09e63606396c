#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/Tracked.h"
#include "platform/friends/IFriendManager.h"

namespace gorath {

/// Several friend managers, one per social network, as one: friends merged, the first local user
/// and error, the states folded into one, portraits asked of the manager that owns the user, and
/// refreshes sent to all. Its members carry its handlers only while it has subscribers.
class MultiFriendManager : public IFriendManager, public Tracked {
public:
    static constexpr const char* SOCIAL_PLATFORM_NAME = "Multiple";

    MultiFriendManager();
    ~MultiFriendManager() override;

    /// Raises `std::logic_error` for a member.
    void AddManager(std::shared_ptr<IFriendManager> manager);
    /// Raises `std::logic_error` for a stranger.
    void RemoveManager(const std::shared_ptr<IFriendManager>& manager);
    /// Null when no member claims the user.
    std::shared_ptr<IFriendManager> GetManagerForUser(const IUser& user) const;

    Connection AddStateChangedHandler(StateChangedHandler handler) override;
    void RemoveStateChangedHandler(Connection connection) override;
    Connection AddUserChangedHandler(UserChangedHandler handler) override;
    void RemoveUserChangedHandler(Connection connection) override;

    FriendManagerState state() const override;
    std::optional<FriendManagerError> error() const override;
    std::string name() const override { return SOCIAL_PLATFORM_NAME; }
    std::shared_ptr<IUser> localUser() const override;
    std::optional<UserList> friends() const override;
    int friendCount() const override;
    bool downloadingPaused() const override { return _downloadingPaused; }
    void SetDownloadingPaused(bool paused) override;
    bool isDownloadingPortraits() const override;
    bool IsUserOfThisType(const IUser& user) const override;

    TaskHandle DownloadPortrait(std::shared_ptr<PortraitRequest> request,
                                Action<PortraitRequest&> completedHandler) override;
    TaskHandle RefreshPortraits(std::optional<UserList> users) override;
    TaskHandle Refresh() override;
    void Dispose() override;

private:
    struct Member {
        std::shared_ptr<IFriendManager> manager;
        Connection state{};
        Connection user{};
    };

    void Attach(Member& member, bool forState, bool forUser);
    void Detach(Member& member, bool forState, bool forUser);
    void OnMemberStateChanged();
    void OnMemberUserChanged(const FriendManagerUserChangedEventArgs& arguments);
    std::vector<Member>::iterator Find(const IFriendManager* manager);

    std::optional<std::vector<Member>> _managers{std::in_place};
    bool _downloadingPaused = false;
    Event<IFriendManager&, const FriendManagerStateChangedEventArgs&> _stateChangedEvent;
    Event<IFriendManager&, const FriendManagerUserChangedEventArgs&> _userChangedEvent;
    FriendManagerState _lastState;
};

}  // namespace gorath
