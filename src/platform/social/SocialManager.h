#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Action.h"
#include "base/Event.h"
#include "platform/friends/FacebookFriendManager.h"
#include "platform/sdk/SocialNetworkSdk.h"

namespace gorath {

class Texture;

/// The player's session with the social network: login and logout, the player's names, the friends
/// found there and their pictures. The application root owns the one manager.
class SocialManager {
public:
    SocialManager();
    ~SocialManager();

    /// Opens the session, or refreshes it. `callback` gets false when the network failed the login
    /// or the friends could not be brought up to date; a cancelled login counts as true.
    void ManageFacebookSession(Action<bool> callback);
    void FBInitCallback();
    void FBOnHide(bool /*isGameShown*/) {}
    /// Logs the SDK out, and tells the attribution SDK.
    static void FBLogOut();

    /// The player's, or the default picture; null while the player's is being downloaded.
    std::shared_ptr<Texture> GetProfilePicture() const;
    std::shared_ptr<Texture> GetProfilePictureForId(const std::string& facebookId) const;
    /// The social ids of the friends known now.
    std::vector<std::string> FriendIds() const;
    /// Runs `update` once when the player's own picture arrives, unless it is here already; for as
    /// long as `owner` lives.
    void RefreshWhenPictureArrives(const Tracked* owner, Action<> update);

    /// Follows the session kept here; made with the manager and kept for its life.
    std::unique_ptr<FacebookFriendManager> facebookFriendManager;
    /// The friend manager's events, passed on to whoever connects with an owner of their own, so
    /// that a row that goes is dropped by itself.
    Event<const FriendManagerStateChangedEventArgs&> friendsStateChanged;
    Event<const FriendManagerUserChangedEventArgs&> friendsUserChanged;
    bool isLoggingIn = false;
    std::optional<std::string> firstName;
    std::optional<std::string> name;

private:
    void FBAfterInit();
    void FBAuthCallback(const SocialNetworkSdk::LoginResult& result);
    void FBFields(const SocialNetworkSdk::GraphResult& result);
    void fbStateAction(int id, Action<bool> callback);

    Action<bool> currentCallback;
    /// A request that came before the SDK had started, to be handled once it has.
    bool isWaitingForInit = false;
};

}  // namespace gorath
