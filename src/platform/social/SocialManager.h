#pragma once

#include <string>
#include <vector>

#include "base/Event.h"

namespace gorath {

/// The player's session with the social network, and the friends found there.
class SocialManager {
public:
    // TODO: not built yet. Once it is, it also starts the SDK.
    void ManageFacebookSession(Action<bool> callback) { callback(true); }
    void FBLogOut() {}
    std::vector<std::string> FriendIds() const { return {}; }
};

}  // namespace gorath
