#pragma once

#include <memory>
#include <string_view>

#include "base/Action.h"

namespace gorath {

/// The games platform's account and achievements. As it stands it is the desktop's, where nobody
/// can sign in. A platform that has the real one installs a class derived from this.
class GamesPlatformSdk {
public:
    static GamesPlatformSdk& instance();
    static void Install(std::unique_ptr<GamesPlatformSdk> sdk);

    virtual ~GamesPlatformSdk() = default;

    virtual bool isSignedIn() const { return false; }
    virtual void SignIn(Action<bool> onAnswer) { onAnswer(false); }
    virtual void SignOut() {}

    /// Opens the platform's own list of the player's achievements. The desktop has none, and
    /// nobody signed in to show it to.
    virtual void ShowAchievements() {}
    virtual void ReportProgress(std::string_view /*achievementID*/, float /*percent*/) {}
    virtual void IncrementAchievement(std::string_view /*achievementID*/, int /*steps*/) {}
};

}  // namespace gorath
