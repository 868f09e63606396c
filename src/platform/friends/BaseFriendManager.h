/*
 * Keeps the state that friend managers have in common and leaves the fetching to the derived
 * class. That class fills the local user and friend list directly, and reports progress through
 * `SetState`, which stores the error and raises the change event. The settings are plain public
 * fields, so changing one notifies nobody. `Dispose` drops the subscribers but leaves the state,
 * user and list readable.
 */
#pragma once

#include <typeinfo>

#include "base/Tracked.h"
#include "platform/friends/IFriendManager.h"

namespace gorath {

/// What every friend manager shares: its settings, the local user, the friend list, and the state
/// with its change event, which tells only real changes.
template <class TUser>
class BaseFriendManager : public IFriendManager, public Tracked {
public:
    static constexpr int DEFAULT_PORTRAIT_WIDTH = 50;
    static constexpr int DEFAULT_PORTRAIT_HEIGHT = 50;
    static constexpr bool DEFAULT_FILTER_INSTALLED = true;
    static constexpr bool DEFAULT_FETCH_PORTRAITS_AUTOMATICALLY = false;
    static constexpr bool DEFAULT_REFRESH_AUTOMATICALLY = true;
    static constexpr float DEFAULT_IMAGE_EXPIRE_TIME = 3600;

    void Dispose() override {
        // Makes a second call do nothing.
        if (disposedFlag) return;
        stateChangedEvent.Clear();
        disposedFlag = true;
    }

    Connection AddStateChangedHandler(StateChangedHandler handler) override {
        return stateChangedEvent.Connect(std::move(handler));
    }
    void RemoveStateChangedHandler(Connection connection) override {
        stateChangedEvent.Disconnect(connection);
    }

    FriendManagerState state() const override { return currentState; }
    std::optional<FriendManagerError> error() const override { return lastError; }
    // Converts to the interface pointer and shares ownership, so the user outlives a later
    // replacement for as long as a caller holds it.
    std::shared_ptr<IUser> localUser() const override { return baseLocalUser; }
    std::optional<UserList> friends() const override { return baseFriendsList; }
    // Gives 0 both for no list and for an empty one; `friends` tells the two apart.
    int friendCount() const override {
        return baseFriendsList ? static_cast<int>(baseFriendsList->size()) : 0;
    }
    bool downloadingPaused() const override { return isDownloadingPaused; }
    // Only records the wish. Nothing in this class stops a download, so the derived class has to
    // consult the flag.
    void SetDownloadingPaused(bool paused) override { isDownloadingPaused = paused; }
    bool isDownloadingPortraits() const override { return isDownloading; }
    /// Exactly `TUser`, not a class derived from it.
    bool IsUserOfThisType(const IUser& user) const override {
        return typeid(user) == typeid(TUser);
    }

    bool ShouldRefreshPortrait(const IUser& user) const {
        if (!user.portrait()) return true;
        // Strictly older: at the default of 3600 seconds, a portrait aged exactly 3600 is kept and
        // one aged 3601 is due.
        return (DateTime::UtcNow() - user.portraitRefreshTimeUTC()).totalSeconds() >
               portraitExpireTime;
    }

    bool isDisposed() const { return disposedFlag; }

    bool filterInstalled = DEFAULT_FILTER_INSTALLED;
    bool refreshAutomatically = DEFAULT_REFRESH_AUTOMATICALLY;
    bool fetchPortraitsAutomatically = DEFAULT_FETCH_PORTRAITS_AUTOMATICALLY;
    int portraitsPixelWidth = DEFAULT_PORTRAIT_WIDTH;
    int portraitsPixelHeight = DEFAULT_PORTRAIT_HEIGHT;
    /// Seconds after which a portrait is fetched again.
    float portraitExpireTime = DEFAULT_IMAGE_EXPIRE_TIME;
    // Starts at 0 and isn't applied by this class, so `friendCount` can exceed it.
    int maxFriends = 0;

protected:
    /// Always keeps the error; tells the subscribers only of a new state.
    void SetState(FriendManagerState newState, std::optional<FriendManagerError> newError) {
        // Comes before the comparison, so repeating the current state with no error clears the old
        // one silently.
        lastError = std::move(newError);
        if (newState == currentState) return;
        // Built before `currentState` changes, because it needs the old state.
        const FriendManagerStateChangedEventArgs arguments{currentState, newState, lastError};
        // Set before the event, so that a handler calling `state` already sees the new value.
        currentState = newState;
        stateChangedEvent(*this, arguments);
    }

    void SetDownloadingPortraits(bool downloading) { isDownloading = downloading; }

    Event<IFriendManager&, const FriendManagerStateChangedEventArgs&> stateChangedEvent;
    std::shared_ptr<TUser> baseLocalUser;
    // Without a value until a derived class stores a list, which may itself be empty.
    std::optional<UserList> baseFriendsList;

private:
    std::optional<FriendManagerError> lastError;
    FriendManagerState currentState = FriendManagerState::Uninitialized;
    bool isDownloadingPaused = false;
    bool isDownloading = false;
    // Set by `Dispose` and never reset. The other methods here don't test it, so a derived class
    // checks `isDisposed` itself.
    bool disposedFlag = false;
};

}  // namespace gorath
