/*
 * Derives the state from the login alone: NotConnected without one, otherwise Refreshing and then
 * Ready within one call.
 */
#include "platform/social/SocialFriends.h"

#include "platform/sdk/SocialNetworkSdk.h"

namespace gorath {

void SocialFriends::Init() {
    initialized = true;
    Refresh();
}

void SocialFriends::Refresh() {
    if (!SocialNetworkSdk::instance().isLoggedIn()) return SetState(State::NotConnected);
    SetState(State::Refreshing);
    SetState(State::Ready);
}

}  // namespace gorath
