#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Tracked.h"

namespace gorath {

class Texture;

/// What the social manager needs of the friend manager that follows the social network. The
/// stand-in here knows nobody: once the player is logged in, a refresh is ready at once.
class SocialFriends : public Tracked {
public:
    enum class State { Uninitialized, Error, AuthenticationError, NotConnected, Refreshing, Ready };

    struct User {
        std::string id;
        /// Null until it has been downloaded.
        std::shared_ptr<Texture> portrait;
    };

    ~SocialFriends() override = default;

    virtual bool isInitialized() const { return initialized; }
    /// Starts a refresh when the player is logged in.
    virtual void Init();
    virtual void Refresh();
    /// Null without a session.
    virtual const User* localUser() const { return initialized ? &local : nullptr; }
    virtual const std::vector<User>& friends() const { return noFriends; }

    bool fetchPortraitsAutomatically = false;
    Event<State> stateChangedEvent;

protected:
    void SetState(State state) { stateChangedEvent(state); }

private:
    bool initialized = false;
    User local;
    std::vector<User> noFriends;
};

}  // namespace gorath
