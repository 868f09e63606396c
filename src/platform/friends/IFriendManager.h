#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Action.h"
#include "base/Event.h"
#include "base/reflect/Enum.h"
#include "base/time/DateTime.h"
#include "engine/scene/Task.h"

namespace gorath {

class Texture;

GORATH_NAMED_ENUM(FriendManagerState, Uninitialized, Error, AuthenticationError, NotConnected,
                  Refreshing, Ready);

GORATH_NAMED_ENUM(Gender, Undetermined, Male, Female);

/// Someone on a social network: the player, or a friend.
class IUser {
public:
    virtual ~IUser() = default;

    virtual std::string id() const = 0;
    virtual std::string name() const = 0;
    /// Null until downloaded.
    virtual std::shared_ptr<Texture> portrait() const = 0;
    /// When the portrait was last stored, in UTC.
    virtual DateTime portraitRefreshTimeUTC() const = 0;
    virtual Gender gender() const = 0;
    /// The user plays this game.
    virtual bool installed() const = 0;
    virtual bool isLocalUser() const = 0;
};

using UserList = std::vector<std::shared_ptr<IUser>>;

struct FriendManagerError {
    bool shouldNotifyUser = false;
    std::string errorMessage;
    std::string userActionMessage;
    std::string userActionTitle;
};

struct FriendManagerStateChangedEventArgs {
    FriendManagerState oldState = FriendManagerState::Uninitialized;
    FriendManagerState state = FriendManagerState::Uninitialized;
    std::optional<FriendManagerError> error;
};

struct FriendManagerUserChangedEventArgs {
    std::shared_ptr<IUser> user;
};

/// One portrait to fetch, and what came of it.
struct PortraitRequest {
    std::shared_ptr<IUser> user;
    /// The size asked of the network.
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::shared_ptr<Texture> portrait;
    bool isDone = false;
};

/// Who the player is on a social network, who the friends are, and their portraits. Main thread
/// only. The handles that the operations return end when their work does.
class IFriendManager {
public:
    using StateChangedHandler =
        Action<IFriendManager& /*sender*/, const FriendManagerStateChangedEventArgs&>;
    using UserChangedHandler =
        Action<IFriendManager& /*sender*/, const FriendManagerUserChangedEventArgs&>;

    virtual ~IFriendManager() = default;

    virtual Connection AddStateChangedHandler(StateChangedHandler handler) = 0;
    virtual void RemoveStateChangedHandler(Connection connection) = 0;
    /// Raised for one user, such as when a portrait has arrived.
    virtual Connection AddUserChangedHandler(UserChangedHandler handler) = 0;
    virtual void RemoveUserChangedHandler(Connection connection) = 0;

    virtual FriendManagerState state() const = 0;
    /// That of the last change of state.
    virtual std::optional<FriendManagerError> error() const = 0;
    /// The social network's.
    virtual std::string name() const = 0;
    virtual std::shared_ptr<IUser> localUser() const = 0;
    /// Empty when there is no list.
    virtual std::optional<UserList> friends() const = 0;
    virtual int friendCount() const = 0;
    /// While set, portrait downloads wait between pictures.
    virtual bool downloadingPaused() const = 0;
    virtual void SetDownloadingPaused(bool paused) = 0;
    virtual bool isDownloadingPortraits() const = 0;
    virtual bool IsUserOfThisType(const IUser& user) const = 0;

    virtual TaskHandle DownloadPortrait(std::shared_ptr<PortraitRequest> request,
                                        Action<PortraitRequest&> completedHandler) = 0;
    /// Without users, those of this manager.
    virtual TaskHandle RefreshPortraits(std::optional<UserList> users) = 0;
    /// The local user and the friend list. May give an empty handle.
    virtual TaskHandle Refresh() = 0;
    virtual void Dispose() = 0;
};

}  // namespace gorath
