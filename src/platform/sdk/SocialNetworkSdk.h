#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Action.h"

namespace gorath {

/// The social network's SDK as the game sees it. As it stands it is the desktop's, which has no
/// social network: it starts at once, nobody is logged in, and every login is answered as
/// cancelled. A test can script its answers; a platform that has the real one installs a class
/// derived from this.
class SocialNetworkSdk {
public:
    enum class LoginAnswer { Success, Cancelled, Error };

    struct LoginResult {
        /// Set when the login succeeded.
        std::optional<std::string> accessToken;
        bool cancelled = false;
        std::string error;
    };

    struct GraphResult {
        std::string rawResult;
        std::string error;
    };

    static SocialNetworkSdk& instance();
    static void Install(std::unique_ptr<SocialNetworkSdk> sdk);

    virtual ~SocialNetworkSdk() = default;

    virtual bool isInitialized() const { return started; }
    /// `onInitComplete` runs once the SDK has started; at once when it already has.
    virtual void Init(Action<> onInitComplete, Action<bool> onHideUnity);
    virtual void ActivateApp() { ++activations; }
    /// Empty while nobody is logged in.
    virtual std::optional<std::string> accessToken() const { return token; }
    bool isLoggedIn() const { return accessToken().has_value(); }
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          Action<const LoginResult&> callback);
    virtual void GraphRequest(const std::string& query, Action<const GraphResult&> callback);
    virtual void LogOut() { token.reset(); }
    /// The network's id of the player whose token it is; empty while nobody is logged in.
    virtual std::string userId() const { return isLoggedIn() ? playerId : std::string(); }

    // The stand-in's script, for tests.

    /// Holds the start until `FinishStart`.
    void HoldStart() { started = false; }
    void FinishStart();
    LoginAnswer nextLogin = LoginAnswer::Cancelled;
    /// What the profile request answers.
    GraphResult profileReply{R"({"name":"Guest Player","first_name":"Guest"})", {}};
    /// What the friend-list request answers.
    GraphResult friendsReply{R"({"data":[]})", {}};
    /// The account that a successful login signs in.
    std::string playerId = "local-player";
    std::vector<std::string> graphQueries;
    std::vector<std::string> askedPermissions;
    int logins = 0;
    int activations = 0;

private:
    bool started = true;
    std::optional<std::string> token;
    Action<> pendingInit;
};

}  // namespace gorath
