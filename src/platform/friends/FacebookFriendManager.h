#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "platform/friends/BaseFriendManager.h"
#include "platform/friends/FacebookSession.h"

namespace gorath {

/// A user of the social network, as its friend manager knows them.
class FacebookFriendManagerUser : public IUser {
public:
    explicit FacebookFriendManagerUser(std::string id) : userId(std::move(id)) {}

    std::string id() const override { return userId; }
    std::string name() const override { return userName; }
    std::shared_ptr<Texture> portrait() const override { return picture; }
    DateTime portraitRefreshTimeUTC() const override { return pictureTime; }
    Gender gender() const override { return userGender; }
    bool installed() const override { return hasInstalled; }
    bool isLocalUser() const override { return isLocal; }

    /// The same class, and the same values: the same portrait object too.
    bool operator==(const FacebookFriendManagerUser& other) const;
    std::size_t HashCode() const;

    std::string userId;
    std::string userName;
    std::string fullName;
    std::shared_ptr<Texture> picture;
    DateTime pictureTime;
    Gender userGender = Gender::Undetermined;
    bool hasInstalled = false;
    bool isLocal = false;
};

/// The player and the friends on the social network, with their portraits from the network's
/// public picture address. A refresh waits for a login in progress and for the refresh before it;
/// one more may wait behind that, and further ones are dropped.
class FacebookFriendManager : public BaseFriendManager<FacebookFriendManagerUser> {
public:
    using User = FacebookFriendManagerUser;

    static constexpr const char* SOCIAL_PLATFORM_NAME = "Facebook";
    static constexpr int DEFAULT_MAX_FRIENDS = 5000;
    static constexpr float DEFAULT_REFRESH_TIMEOUT = 10;
    static constexpr const char* FRIENDS_QUERY = "me/friends?fields=id,name,first_name,gender";

    /// One friend of the friend-list reply.
    struct GraphUser {
        std::string id;
        std::string name;
        std::string first_name;
        std::optional<std::string> gender;
    };
    /// The friend-list reply: its "data" array. Entries without an id are left out.
    struct GraphUserList {
        std::vector<GraphUser> data;

        /// Raises `JsonError` on a reply that is no JSON.
        static GraphUserList Parse(const std::string& rawText);
    };

    explicit FacebookFriendManager(std::shared_ptr<FacebookSession> session);
    ~FacebookFriendManager() override;

    /// Raises `std::logic_error` the second time.
    void Init();
    bool isInitialized() const { return initialized; }
    TaskHandle Refresh() override;
    std::string name() const override { return SOCIAL_PLATFORM_NAME; }

    TaskHandle DownloadPortrait(std::shared_ptr<PortraitRequest> request,
                                Action<PortraitRequest&> completedHandler) override;
    TaskHandle RefreshPortraits(std::optional<UserList> users) override;

    Connection AddUserChangedHandler(UserChangedHandler handler) override {
        return userChangedEvent.Connect(std::move(handler));
    }
    void RemoveUserChangedHandler(Connection connection) override {
        userChangedEvent.Disconnect(connection);
    }
    void Dispose() override;

    void UpdateLocalUser();
    /// The tokens are not looked at: only whether the account changed.
    void OnFacebookAccessTokenChanged(bool didChangeUserId, const std::string& oldToken = {},
                                      const std::string& newToken = {});
    void OnFacebookProfileChanged() { UpdateLocalUser(); }
    void Clear();
    static Gender ParseGender(const std::optional<std::string>& text);

    static void LogError(const std::string& msg);
    static void LogWarning(const std::string& msg);
    static void Log(const std::string& msg);

    /// Where portraits come from: "/{id}/picture?width=..&height=.." is appended.
    std::string graphHost = "https://graph.social.invalid";
    float refreshTimeout = DEFAULT_REFRESH_TIMEOUT;
    /// The login asks for the permissions of the build configuration; these are the same.
    const std::vector<std::string> requiredPermissions{"public_profile", "user_friends"};

private:
    using Self = Ref<FacebookFriendManager>;

    // Each step checks that the manager is still there, since they outlive its calls.
    static Task RefreshCoroutine(Self self);
    static Task RefreshPortraitsCoroutine(Self self, std::optional<UserList> users);
    static Task DownloadFriendPortraitsCoroutine(Self self, UserList users);
    static Task DownloadPortraitCoroutine(Self self, std::shared_ptr<PortraitRequest> request,
                                          Action<PortraitRequest&> completedHandler);
    void OnFriendList(const FacebookSession::GraphReply& reply);
    void OnPortraitDownloaded(PortraitRequest& request);
    std::string PortraitAddress(const PortraitRequest& request) const;

    std::shared_ptr<FacebookSession> session;
    bool initialized = false;
    Event<IFriendManager&, const FriendManagerUserChangedEventArgs&> userChangedEvent;
    int _downloadFriendPortraitsContext = 0;
    bool _isRefreshing = false;
    bool _isRefreshPending = false;
};

}  // namespace gorath
