#pragma once

#include <memory>
#include <optional>
#include <string>

namespace gorath {

/// The social network's SDK as the game sees it. As it stands it is the desktop's: ready at once,
/// with nobody logged in. A platform that has the real one installs a class derived from this.
class SocialNetworkSdk {
public:
    static SocialNetworkSdk& instance();
    static void Install(std::unique_ptr<SocialNetworkSdk> sdk);

    virtual ~SocialNetworkSdk() = default;

    virtual bool isInitialized() const { return true; }
    /// Empty while nobody is logged in.
    virtual std::optional<std::string> accessToken() const { return std::nullopt; }
    bool isLoggedIn() const { return accessToken().has_value(); }
    /// The network's id of the player whose token it is; empty while nobody is logged in.
    virtual std::string userId() const { return {}; }
    virtual void LogOut() {}
};

}  // namespace gorath
