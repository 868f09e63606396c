#include "backend/auth/VexloAuth.h"

#include "backend/http/VexloWebClient.h"
#include "backend/http/WebClient.h"
#include "backend/json/JsonSettings.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/CoroutineUtil.h"
#include "foundation/storage/Checksum.h"
#include "foundation/storage/FileUtil.h"
#include "foundation/text/StringUtility.h"
#include "platform/sdk/SocialNetworkSdk.h"

namespace gorath {
namespace {

using Platforms = VexloAuthPlatforms;

/// The library's requests have no time-out of their own, and a login that a silent server never
/// answers would hold every signed request behind it for good.
constexpr float requestTimeout = 10;

struct DetachRoute {
    Platforms platform;
    std::string_view path;
    std::optional<std::string> PersistentAuthData::* hash;
};

constexpr DetachRoute detachRoutes[] = {
    {Platforms::Facebook, VexloAuth::API_DETACH_FACEBOOK, &PersistentAuthData::facebookAuthHash},
    {Platforms::GameCenter, VexloAuth::API_DETACH_GAME_CENTER,
     &PersistentAuthData::gameCenterAuthHash},
    {Platforms::GooglePlay, VexloAuth::API_DETACH_GOOGLE_PLAY,
     &PersistentAuthData::googlePlayAuthHash},
};

std::optional<std::string> SocialHashOf(const AuthRequest& credentials) {
    if (!credentials.FacebookAuth) return std::nullopt;
    return StringUtility::ToHexString(Checksum::ComputeSHA1(credentials.FacebookAuth->AccessToken));
}

/// When a new token runs out on the device's clock. Where the clocks make no sense of it, never:
/// the backend will say so with a 401.
DateTime ExpiryOf(const AuthResponse& reply, const Headers& headers) {
    const DateTime now = DateTime::UtcNow();
    const TimeSpan clockOffset = headers.Get("Date", DateTime::MinValue, false) - now;
    const DateTime lifetimeEnd = reply.ExpiresUtc.value_or(DateTime::MaxValue);
    // In ticks: dates would stop at the end of their range, and the margin would then bring a
    // token that never runs out a minute short of it.
    const std::int64_t ticks = (lifetimeEnd - DateTime::MinValue).ticks() - clockOffset.ticks() -
                               TimeSpan::FromSeconds(VexloAuth::TIME_TOLERANCE).ticks();
    const bool isInRange = ticks >= 0 && ticks <= (DateTime::MaxValue - DateTime::MinValue).ticks();
    const DateTime expires = isInRange ? DateTime::MinValue + TimeSpan(ticks) : DateTime::MaxValue;
    return (expires > now ? expires : DateTime::MaxValue).WithKind(DateTimeKind::Utc);
}

}  // namespace

VexloAuth::VexloAuth(Uri baseUri, std::filesystem::path file, VexloAuthPlatforms platforms)
    : platforms(platforms), _baseUri(std::move(baseUri)), _file(std::move(file)) {
    Load();
}

void VexloAuth::Load() {
    try {
        _data = JsonSettings::Deserialize<PersistentAuthData>(AsText(FileUtil::Load(_file)));
    } catch (const std::exception&) {
        _data = {};
    }
    // A save during a login stores this state, and nobody would ever end it.
    if (_data.state == VexloAuthState::Authenticating) _data.state = VexloAuthState::None;
}

void VexloAuth::Save() const {
    try {
        FileUtil::Save(_file, AsBytes(JsonSettings::Serialize(_data)), {}, {.isPrivate = true});
    } catch (const std::exception&) {
        // The file layer has logged it, and the login in memory is still good.
    }
}

VexloAuthState VexloAuth::state() {
    if (_data.state == VexloAuthState::Authorized && _data.expires < DateTime::UtcNow()) {
        _data.state = VexloAuthState::Expired;
    }
    return _data.state;
}

void VexloAuth::SetAccessDenied() {
    _data.state = VexloAuthState::AccessDenied;
    Save();
}

void VexloAuth::Reset() {
    _data = {};
    Save();
}

VexloAuthPlatforms VexloAuth::RemovePlatform(VexloAuthPlatforms platform) {
    return platforms = platforms & Platforms(~static_cast<int>(platform));
}

// Only the social network says when it is ready. GameCenter and GooglePlay have no service on the
// desktop that could, so waiting on either would hold every login for good; as they bring no
// credentials either, the login does not wait for them.
bool VexloAuth::ShouldWaitForPlatforms() const {
    return HasPlatform(Platforms::Facebook) && !SocialNetworkSdk::instance().isInitialized();
}

Task VexloAuth::WaitForPlatforms() {
    while (ShouldWaitForPlatforms()) co_await NextFrame();
}

TaskHandle VexloAuth::AuthenticateAsync(AuthenticateCompleteHandler completeHandler) {
    return CoroutineUtil::StartCoroutine(
        Authenticate(shared_from_this(), std::move(completeHandler)));
}

Task VexloAuth::Authenticate([[maybe_unused]] std::shared_ptr<VexloAuth> self,
                             AuthenticateCompleteHandler completeHandler) {
    // One loop for both waits: a login that another one started while this waited for the social
    // network is waited for too, rather than sent a second time beside it.
    while (state() == VexloAuthState::Authenticating || ShouldWaitForPlatforms())
        co_await NextFrame();

    const AuthRequest credentials = GatherCredentials();
    std::optional<Error> error;
    if (!HasPlatform(Platforms::Anonymous) && !credentials.FacebookAuth) {
        error.emplace(
            ErrorCategory::VexloAuth, static_cast<int>(VexloAuthError::NoPlatformsLoggedIn),
            "Could not authenticate, because user is not logged in to any of the supported "
            "platforms");
        Save();
    } else if (!CanReuseToken(credentials)) {
        const RequestPtr request = CreatePost(API_LOGIN, credentials);
        _data.state = VexloAuthState::Authenticating;
        co_await WebClient::SendRequestAsync(request);
        error = TakeReply(*request, credentials);
        if (error) _data.state = VexloAuthState::Error;
        Save();
    }
    SafeInvoke(completeHandler, state() == VexloAuthState::Authorized, error);
}

AuthRequest VexloAuth::GatherCredentials() const {
    AuthRequest credentials;
    if (HasPlatform(Platforms::Anonymous)) credentials.VexloId = _data.vexloId;
    if (HasPlatform(Platforms::Facebook)) {
        if (const auto token = SocialNetworkSdk::instance().accessToken())
            credentials.FacebookAuth = {*token};
    }
    return credentials;
}

bool VexloAuth::CanReuseToken(const AuthRequest& credentials) {
    const bool hasSocialChanged =
        HasPlatform(Platforms::Facebook) && SocialHashOf(credentials) != _data.facebookAuthHash;
    return state() == VexloAuthState::Authorized && !accessToken().empty() && !hasSocialChanged;
}

RequestPtr VexloAuth::CreatePost(std::string_view path, const AuthRequest& body) const {
    RequestPtr request = VexloWebClient::CreatePost(_baseUri.Resolve(path));
    JsonHTTPExtensions::WithJsonContent(*request, body).WithTimeout(requestTimeout);
    return request;
}

std::optional<Error> VexloAuth::TakeReply(const Request& request, const AuthRequest& credentials) {
    const auto response = request.response();
    const auto reply = JsonHTTPExtensions::TryParseJson<AuthResponse>(response.get());
    if (!request.isSuccessful() && reply && reply->Error) return reply->Error;
    // A reply without a token would leave the login authorised with nothing to sign with.
    if (!request.isSuccessful() || !reply || reply->AccessToken.empty()) {
        return Error(ErrorCategory::HTTP, response ? response->status : 0,
                     "Authenticate request failed: " + request.statusMessage());
    }
    // A reply without an id keeps the one we have: dropping it would make the next login a new
    // user, and lose the player's account.
    const bool bringsId = HasPlatform(Platforms::Anonymous) && !reply->VexloId.empty();
    _data = {
        .loginToken = reply->AccessToken,
        .state = VexloAuthState::Authorized,
        .expires = ExpiryOf(*reply, response->headers),
        .vexloId = bringsId ? reply->VexloId : _data.vexloId,
        .facebookAuthHash = SocialHashOf(credentials),
    };
    return std::nullopt;
}

TaskHandle VexloAuth::DetachPlatforms(VexloAuthPlatforms detached) {
    return CoroutineUtil::StartCoroutine(Detach(shared_from_this(), detached & platforms));
}

Task VexloAuth::Detach([[maybe_unused]] std::shared_ptr<VexloAuth> self,
                       VexloAuthPlatforms detached) {
    for (const DetachRoute& route : detachRoutes) {
        if ((detached & route.platform) == Platforms::None) continue;
        (_data.*route.hash).reset();
        co_await WebClient::SendRequestAsync(CreatePost(route.path, {.VexloId = _data.vexloId}));
    }
}

}  // namespace gorath
