/*
 * Ties the social network's login to the friend manager and keeps the player's names.
 * ManageFacebookSession leads through FBAfterInit to a login where one is needed, FBAuthCallback
 * takes the answer, and fbStateAction refreshes the friends and reports through a RefreshWatch.
 * The friend manager reads the session back through SdkSession, so isLoggingIn and the names are
 * shared state. The remaining methods serve pictures and friend ids from what the friend manager
 * holds.
 */
#include "platform/social/SocialManager.h"

#include <memory>
#include <utility>

#include "base/Log.h"
#include "base/json/Json.h"
#include "base/json/JsonError.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "foundation/SafeInvoke.h"
#include "foundation/config/Globals.h"
#include "platform/sdk/EventSdk.h"

namespace gorath {
namespace {

using State = FriendManagerState;

constexpr const char* defaultPicture = "Vexlo/Textures/facebook_default_pic";

SocialNetworkSdk& Sdk() {
    return SocialNetworkSdk::instance();
}

/// Null when the resource is missing.
std::shared_ptr<Texture> DefaultPicture() {
    return Resources::Load<Texture>(defaultPicture);
}

/// What the friend manager reads of the session: the SDK's login, and the names kept here.
class SdkSession : public FacebookSession {
public:
    explicit SdkSession(const SocialManager& social) : social(social) {}

    bool isInitialized() const override { return Sdk().isInitialized(); }
    std::optional<std::string> userId() const override {
        // Turns the SDK's empty id into no id at all, so that a missing login cannot pass for a
        // user with an empty name.
        if (!Sdk().isLoggedIn()) return std::nullopt;
        return Sdk().userId();
    }
    bool isLoggingIn() const override { return social.isLoggingIn; }
    std::optional<std::string> name() const override { return social.name; }
    std::optional<std::string> firstName() const override { return social.firstName; }
    void GraphRequest(const std::string& query, Action<const GraphReply&> callback) override {
        Sdk().GraphRequest(query, [callback](const SocialNetworkSdk::GraphResult& result) {
            GraphReply reply;
            if (result.error.empty()) {
                reply.rawText = result.rawResult;
            } else {
                reply.error = result.error;
            }
            SafeInvoke(callback, reply);
        });
    }

private:
    const SocialManager& social;
};

/// Keeps itself alive until the friend manager reaches a state that ends the refresh.
struct RefreshWatch {
    Action<bool> callback;
    IFriendManager* friends = nullptr;
    Connection connection{};
    std::shared_ptr<RefreshWatch> self;

    void OnState(State state) {
        if (state == State::Refreshing) return;
        // Disconnects first, so that the LogOut or the callback below cannot bring a further state
        // to this watch.
        friends->RemoveStateChangedHandler(connection);
        // Moves the last owner onto the stack: clearing self outright would destroy the watch, and
        // its callback, while this method still uses them.
        const auto keep = std::exchange(self, nullptr);
        if (state == State::Ready) return SafeInvoke(callback, true);
        // A refresh that ends in anything but Ready also ends the login, so the next
        // ManageFacebookSession asks for a new one.
        if (Sdk().isLoggedIn()) Sdk().LogOut();
        SafeInvoke(callback, false);
    }
};

}  // namespace

// The session receives this manager while it is still being constructed, and so its constructor
// may do no more than keep the reference.
SocialManager::SocialManager()
    : facebookFriendManager(
          std::make_unique<FacebookFriendManager>(std::make_shared<SdkSession>(*this))) {
    facebookFriendManager->AddStateChangedHandler(
        [this](IFriendManager&, const FriendManagerStateChangedEventArgs& change) {
            friendsStateChanged(change);
        });
    facebookFriendManager->AddUserChangedHandler(
        [this](IFriendManager&, const FriendManagerUserChangedEventArgs& change) {
            friendsUserChanged(change);
        });
}

SocialManager::~SocialManager() = default;

// The callback waits in currentCallback because a login may be answered later; a second call
// before then replaces it. An answer of true does not prove a login: it is also given before the
// SDK has started and after a cancelled login.
void SocialManager::ManageFacebookSession(Action<bool> callback) {
    currentCallback = std::move(callback);
    if (Sdk().isInitialized()) return FBAfterInit();
    // Answered now so that the caller need not wait for the SDK; once it has started, the session
    // is still handled, but without a second answer, which would run the caller's flow again.
    isWaitingForInit = true;
    SafeInvoke(std::exchange(currentCallback, nullptr), true);
}

void SocialManager::FBInitCallback() {
    if (!Sdk().isInitialized()) return;
    Sdk().ActivateApp();
    // The exchange stands first so that the flag is cleared even when a callback is waiting. With
    // neither of them set, the start only activates the app.
    if (std::exchange(isWaitingForInit, false) || currentCallback) FBAfterInit();
}

void SocialManager::FBAfterInit() {
    if (!Sdk().isInitialized()) {
        if (Sdk().isLoggedIn()) Sdk().LogOut();
        return SafeInvoke(currentCallback, false);
    }
    if (Sdk().isLoggedIn()) return fbStateAction(0, currentCallback);
    // Set before the call, because the SDK may answer inside it, as the desktop's does; set
    // afterwards, it would overwrite the reset in FBAuthCallback and stay on.
    isLoggingIn = true;
    Sdk().LogInWithReadPermissions(Globals::FACEBOOK_PERMISSIONS,
                                   [this](const auto& result) { FBAuthCallback(result); });
}

void SocialManager::FBAuthCallback(const SocialNetworkSdk::LoginResult& result) {
    // Cleared by every answer: the friend manager waits while it is set, and after a cancel or an
    // error nothing else would clear it.
    isLoggingIn = false;
    if (result.accessToken) {
        // The names are not waited for: with an SDK that replies later, the caller may be answered
        // before they arrive.
        Sdk().GraphRequest("me?fields=name,first_name",
                           [this](const auto& reply) { FBFields(reply); });
        EventSdk::attribution().LogEvent("Logged in to Facebook");
        return fbStateAction(0, currentCallback);
    }
    if (result.cancelled) return SafeInvoke(currentCallback, true);
    // After an error this normally answers false, as nobody is logged in; if an earlier login
    // still stands, the friends are refreshed with it.
    fbStateAction(0, currentCallback);
}

void SocialManager::FBFields(const SocialNetworkSdk::GraphResult& result) {
    // Only its size: the reply is the player's name and more, which has no place in a log.
    Log::Info("The social profile has arrived (" + std::to_string(result.rawResult.size()) +
              " bytes)");
    try {
        const Json reply = Json::Parse(result.rawResult);
        if (!reply.isObject() || reply.Find("error")) return;
        // Each name is taken on its own, so {"name":"Guest Player","first_name":7} updates name
        // and leaves firstName as it was. An unreadable reply changes neither.
        if (const Json* first = reply.Find("first_name"); first && first->isText())
            firstName = first->AsText();
        if (const Json* full = reply.Find("name"); full && full->isText()) name = full->AsText();
    } catch (const JsonError& error) {
        Log::Warning(std::string("The social profile could not be read: ") + error.what());
    }
}

void SocialManager::fbStateAction(int /*id*/, Action<bool> callback) {
    if (!Sdk().isLoggedIn()) return SafeInvoke(callback, false);
    FacebookFriendManager& friends = *facebookFriendManager;
    friends.fetchPortraitsAutomatically = true;
    auto watch = std::make_shared<RefreshWatch>();
    watch->callback = std::move(callback);
    watch->friends = &friends;
    // Makes the watch own itself, since the handler below holds a bare pointer and the local one
    // ends with this method. OnState breaks the cycle.
    watch->self = watch;
    // Connected before Refresh or Init, which may report their states before returning; a Ready
    // missed here would leave the callback unanswered.
    watch->connection = friends.AddStateChangedHandler(
        [raw = watch.get()](IFriendManager&, const FriendManagerStateChangedEventArgs& change) {
            raw->OnState(change.state);
        });
    if (friends.isInitialized()) {
        friends.Refresh();
    } else {
        friends.Init();
    }
}

void SocialManager::FBLogOut() {
    Sdk().LogOut();
    EventSdk::attribution().LogEvent("Logged out of Facebook");
}

// Null means that the local user is known but has no portrait yet, which RefreshWhenPictureArrives
// relies on. The default picture stands in only while there is no initialized manager or no local
// user.
std::shared_ptr<Texture> SocialManager::GetProfilePicture() const {
    const std::shared_ptr<IUser> local = facebookFriendManager->localUser();
    if (!facebookFriendManager->isInitialized() || !local) return DefaultPicture();
    return local->portrait();
}

// Looks at the local user first and then at the friends, and the first match wins. Unlike
// GetProfilePicture, it gives the default picture for a portrait that has not arrived.
std::shared_ptr<Texture> SocialManager::GetProfilePictureForId(
    const std::string& facebookId) const {
    const FacebookFriendManager& friends = *facebookFriendManager;
    if (!friends.isInitialized() || facebookId.empty()) return DefaultPicture();
    std::shared_ptr<IUser> match;
    if (friends.localUser() && friends.localUser()->id() == facebookId) match = friends.localUser();
    for (const auto& user : friends.friends().value_or(UserList())) {
        if (!match && user->id() == facebookId) match = user;
    }
    const std::shared_ptr<Texture> portrait = match ? match->portrait() : nullptr;
    return portrait ? portrait : DefaultPicture();
}

// Does nothing when a picture is there already, and the default one counts. Otherwise update runs
// after the first change of the local user; changes of friends are passed over.
void SocialManager::RefreshWhenPictureArrives(const Tracked* owner, Action<> update) {
    if (GetProfilePicture()) return;
    // Shared because the handler must know its own connection, which exists only once Connect has
    // returned.
    auto once = std::make_shared<Connection>();
    *once = friendsUserChanged.Connect(
        owner, [this, once, update](const FriendManagerUserChangedEventArgs& arrived) {
            if (!arrived.user || !arrived.user->isLocalUser()) return;
            friendsUserChanged.Disconnect(*once);
            SafeInvoke(update);
        });
}

// Empty both when the player has no friends and when the friend manager has no list yet.
std::vector<std::string> SocialManager::FriendIds() const {
    std::vector<std::string> ids;
    for (const auto& user : facebookFriendManager->friends().value_or(UserList())) {
        ids.push_back(user->id());
    }
    return ids;
}

}  // namespace gorath
