#include "platform/friends/FacebookFriendManager.h"

#include <stdexcept>

#include "base/Log.h"
#include "base/codec/Uri.h"
#include "base/json/Json.h"
#include "base/text/Str.h"
#include "engine/render/Texture.h"
#include "engine/web/WebRequest.h"
#include "foundation/flow/CoroutineUtil.h"

namespace gorath {
namespace {

constexpr const char* logPrefix = "[FacebookFriendManager] ";

/// Exactly the manager's own class of user, not a class derived from it.
bool IsOwnUser(const IUser* user) {
    return user && typeid(*user) == typeid(FacebookFriendManagerUser);
}

/// What the web loader makes of an image that failed.
bool IsFailedImage(const std::shared_ptr<Texture>& texture) {
    return !texture || (texture->width() == 8 && texture->height() == 8);
}

std::optional<std::string> TextOf(const Json& record, std::string_view key) {
    const Json* value = record.Find(key);
    return value && value->isText() ? std::optional(value->AsText()) : std::nullopt;
}

}  // namespace

FacebookFriendManager::GraphUserList FacebookFriendManager::GraphUserList::Parse(
    const std::string& rawText) {
    GraphUserList reply;
    const Json parsed = Json::Parse(rawText);
    const Json* data = parsed.isObject() ? parsed.Find("data") : nullptr;
    for (const Json& entry : data && data->isArray() ? data->AsArray() : Json::Array()) {
        const std::optional<std::string> id = entry.isObject() ? TextOf(entry, "id") : std::nullopt;
        if (!id) continue;
        reply.data.push_back({.id = *id,
                              .name = TextOf(entry, "name").value_or(""),
                              .first_name = TextOf(entry, "first_name").value_or(""),
                              .gender = TextOf(entry, "gender")});
    }
    return reply;
}

bool FacebookFriendManagerUser::operator==(const FacebookFriendManagerUser& other) const {
    if (this == &other) return true;
    const IUser& mine = *this;
    const IUser& theirs = other;
    return typeid(mine) == typeid(theirs) && userId == other.userId && userName == other.userName &&
           fullName == other.fullName && userGender == other.userGender &&
           hasInstalled == other.hasInstalled && pictureTime == other.pictureTime &&
           picture == other.picture && isLocal == other.isLocal;
}

std::size_t FacebookFriendManagerUser::HashCode() const {
    const std::hash<std::string> text;
    return text(userId) + text(userName) + text(fullName) + static_cast<std::size_t>(userGender) +
           hasInstalled + isLocal + std::hash<std::int64_t>()(pictureTime.ticks()) +
           std::hash<const Texture*>()(picture.get());
}

FacebookFriendManager::FacebookFriendManager(std::shared_ptr<FacebookSession> session)
    : session(std::move(session)) {
    maxFriends = DEFAULT_MAX_FRIENDS;
}

FacebookFriendManager::~FacebookFriendManager() = default;

void FacebookFriendManager::Init() {
    if (initialized) throw std::logic_error("FacebookFriendManager is already initialized");
    initialized = true;
    if (refreshAutomatically && session->isInitialized() && session->isLoggedIn()) {
        Refresh();
    } else {
        SetState(FriendManagerState::NotConnected, std::nullopt);
    }
}

TaskHandle FacebookFriendManager::Refresh() {
    if (_isRefreshPending) return {};
    return CoroutineUtil::StartCoroutine(RefreshCoroutine(Self(this)));
}

Task FacebookFriendManager::RefreshCoroutine(Self self) {
    if (self->_isRefreshing) {
        if (self->_isRefreshPending) co_return;
        self->_isRefreshPending = true;
        while (self && self->_isRefreshing) co_await NextFrame();
        if (!self) co_return;
        self->_isRefreshPending = false;
    }
    self->SetState(FriendManagerState::Refreshing, std::nullopt);
    while (self && self->session->isLoggingIn()) co_await NextFrame();
    if (!self) co_return;

    if (!self->session->isLoggedIn()) {
        self->Clear();
        self->SetState(FriendManagerState::NotConnected, std::nullopt);
        co_return;
    }
    self->_isRefreshing = true;
    self->UpdateLocalUser();
    self->session->GraphRequest(FRIENDS_QUERY, [self](const FacebookSession::GraphReply& reply) {
        if (self) self->OnFriendList(reply);
    });
}

void FacebookFriendManager::UpdateLocalUser() {
    const std::optional<std::string> id = session->userId();
    if (!id) {
        baseLocalUser = nullptr;
        return;
    }
    auto user = std::make_shared<User>(*id);
    user->fullName = session->name().value_or("");
    user->userName = session->firstName().value_or("");
    user->hasInstalled = true;
    user->isLocal = true;
    // A known picture survives the refresh of the same account.
    if (baseLocalUser && baseLocalUser->userId == *id) {
        user->picture = baseLocalUser->picture;
        user->pictureTime = baseLocalUser->pictureTime;
    }
    baseLocalUser = std::move(user);
}

void FacebookFriendManager::OnFriendList(const FacebookSession::GraphReply& reply) {
    if (state() != FriendManagerState::Refreshing) return;
    _isRefreshing = false;
    if (!reply.rawText) {
        std::optional<FriendManagerError> failure;
        if (reply.error)
            failure = FriendManagerError{true, *reply.error, *reply.error, *reply.error};
        return SetState(FriendManagerState::Error, failure);
    }
    // Not the reply itself: it names the player's friends.
    Log("Friends: " + std::to_string(reply.rawText->size()) + " bytes");
    UserList list;
    try {
        for (const GraphUser& entry : GraphUserList::Parse(*reply.rawText).data) {
            auto user = std::make_shared<User>(entry.id);
            user->fullName = entry.name;
            user->userName = entry.first_name.empty() ? entry.name : entry.first_name;
            user->userGender = ParseGender(entry.gender);
            // The network lists only the friends who play.
            user->hasInstalled = true;
            list.push_back(std::move(user));
        }
    } catch (const std::exception& error) {
        LogWarning(std::string("Unreadable friend list: ") + error.what());
    }
    baseFriendsList = std::move(list);
    SetState(FriendManagerState::Ready, std::nullopt);
    if (fetchPortraitsAutomatically) RefreshPortraits(std::nullopt);
}

void FacebookFriendManager::OnFacebookAccessTokenChanged(bool didChangeUserId,
                                                         const std::string& /*oldToken*/,
                                                         const std::string& /*newToken*/) {
    if (!refreshAutomatically || !didChangeUserId) return;
    baseFriendsList.reset();
    Refresh();
}

void FacebookFriendManager::Clear() {
    baseLocalUser = nullptr;
    baseFriendsList.reset();
}

Gender FacebookFriendManager::ParseGender(const std::optional<std::string>& text) {
    if (!text) return Gender::Undetermined;
    const std::string lower = Str::ToLower(*text);
    if (lower == "male") return Gender::Male;
    if (lower == "female") return Gender::Female;
    return Gender::Undetermined;
}

void FacebookFriendManager::Dispose() {
    if (isDisposed()) return;
    userChangedEvent.Clear();
    BaseFriendManager::Dispose();
}

std::string FacebookFriendManager::PortraitAddress(const PortraitRequest& request) const {
    // The id comes from the network; it must not reach the address as it stands.
    return graphHost + "/" + Uri::EscapeDataString(request.user->id()) +
           "/picture?width=" + std::to_string(request.pixelWidth) +
           "&height=" + std::to_string(request.pixelHeight);
}

TaskHandle FacebookFriendManager::DownloadPortrait(std::shared_ptr<PortraitRequest> request,
                                                   Action<PortraitRequest&> completedHandler) {
    return CoroutineUtil::StartCoroutine(
        DownloadPortraitCoroutine(Self(this), std::move(request), std::move(completedHandler)));
}

Task FacebookFriendManager::DownloadPortraitCoroutine(Self self,
                                                      std::shared_ptr<PortraitRequest> request,
                                                      Action<PortraitRequest&> completedHandler) {
    request->isDone = false;
    if (IsOwnUser(request->user.get())) {
        WebRequest download(self->PortraitAddress(*request));
        while (!download.isDone()) co_await NextFrame();
        if (download.error().empty()) request->portrait = Texture::Decode(download.bytes());
    } else {
        LogError("DownloadPortraitCoroutine: No facebook profile");
    }
    request->isDone = true;
    if (completedHandler) completedHandler(*request);
}

void FacebookFriendManager::OnPortraitDownloaded(PortraitRequest& request) {
    if (IsFailedImage(request.portrait)) return;
    if (!IsOwnUser(request.user.get())) return;
    auto* user = static_cast<User*>(request.user.get());
    user->picture = request.portrait;
    user->pictureTime = DateTime::UtcNow();
    if (state() == FriendManagerState::Ready) userChangedEvent(*this, {request.user});
}

TaskHandle FacebookFriendManager::RefreshPortraits(std::optional<UserList> users) {
    return CoroutineUtil::StartCoroutine(RefreshPortraitsCoroutine(Self(this), std::move(users)));
}

Task FacebookFriendManager::RefreshPortraitsCoroutine(Self self, std::optional<UserList> users) {
    std::shared_ptr<PortraitRequest> local;
    if (!users) {
        if (self->baseLocalUser && self->ShouldRefreshPortrait(*self->baseLocalUser)) {
            local = std::make_shared<PortraitRequest>(PortraitRequest{
                self->baseLocalUser, self->portraitsPixelWidth, self->portraitsPixelHeight});
            self->DownloadPortrait(local, [self](PortraitRequest& done) {
                if (self) self->OnPortraitDownloaded(done);
            });
        }
        users = self->baseFriendsList;
    }
    if (users) co_await DownloadFriendPortraitsCoroutine(self, std::move(*users));
    while (local && !local->isDone) co_await NextFrame();
}

Task FacebookFriendManager::DownloadFriendPortraitsCoroutine(Self self, UserList users) {
    const int generation = ++self->_downloadFriendPortraitsContext;
    self->SetDownloadingPortraits(true);
    UserList selected;
    for (const auto& user : users) {
        if (IsOwnUser(user.get()) && self->ShouldRefreshPortrait(*user)) {
            selected.push_back(user);
        }
    }
    for (const auto& user : selected) {
        auto request = std::make_shared<PortraitRequest>(
            PortraitRequest{user, self->portraitsPixelWidth, self->portraitsPixelHeight});
        co_await self->DownloadPortrait(request, [self](PortraitRequest& done) {
            if (self) self->OnPortraitDownloaded(done);
        });
        if (!self) co_return;
        while (self && self->downloadingPaused() &&
               self->_downloadFriendPortraitsContext == generation) {
            co_await NextFrame();
        }
        if (!self || self->_downloadFriendPortraitsContext != generation) co_return;
    }
    self->SetDownloadingPortraits(false);
}

void FacebookFriendManager::LogError(const std::string& msg) {
    gorath::Log::Error(logPrefix + msg);
}

void FacebookFriendManager::LogWarning(const std::string& msg) {
    gorath::Log::Warning(logPrefix + msg);
}

void FacebookFriendManager::Log(const std::string& msg) {
    gorath::Log::Info(logPrefix + msg);
}

}  // namespace gorath
