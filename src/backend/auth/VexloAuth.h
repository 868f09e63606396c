#pragma once

#include <filesystem>
#include <memory>

#include "backend/auth/AuthRecords.h"
#include "backend/auth/IVexloAuth.h"
#include "backend/http/Request.h"

namespace gorath {

/// The credentials that a login may use, to be combined with `|`.
enum class VexloAuthPlatforms {
    None = 0,
    Anonymous = 1,
    Facebook = 2,
    GameCenter = 4,
    GooglePlay = 8
};

constexpr VexloAuthPlatforms operator|(VexloAuthPlatforms a, VexloAuthPlatforms b) {
    return VexloAuthPlatforms(static_cast<int>(a) | static_cast<int>(b));
}

constexpr VexloAuthPlatforms operator&(VexloAuthPlatforms a, VexloAuthPlatforms b) {
    return VexloAuthPlatforms(static_cast<int>(a) & static_cast<int>(b));
}

/// Logs in with the installation's user id and the social token, if there is one, and keeps the
/// result in a file that only the user can read. Held by `shared_ptr`, which its tasks share.
///
/// There is no source of credentials for `GameCenter` and `GooglePlay`; a login ignores them.
class VexloAuth : public IVexloAuth, public std::enable_shared_from_this<VexloAuth> {
public:
    /// Seconds taken off a token's life, so that it does not run out on the way.
    static constexpr float TIME_TOLERANCE = 60;
    // Relative to the login service's address.
    static constexpr std::string_view API_LOGIN = "api/v2/user/login";
    static constexpr std::string_view API_DETACH_FACEBOOK = "api/v2/user/detachfacebook";
    static constexpr std::string_view API_DETACH_GAME_CENTER = "api/v2/user/detachgamecenter";
    static constexpr std::string_view API_DETACH_GOOGLE_PLAY = "api/v2/user/detachgoogleplay";

    VexloAuth(Uri baseUri, std::filesystem::path file, VexloAuthPlatforms platforms);

    std::string accessToken() const override { return _data.loginToken.value_or(""); }
    VexloAuthState state() override;
    TaskHandle AuthenticateAsync(AuthenticateCompleteHandler completeHandler) override;
    void SetAccessDenied() override;

    VexloAuthPlatforms AddPlatform(VexloAuthPlatforms platform) {
        return platforms = platforms | platform;
    }
    VexloAuthPlatforms RemovePlatform(VexloAuthPlatforms platform);
    bool HasPlatform(VexloAuthPlatforms any) const {
        return (platforms & any) != VexloAuthPlatforms::None;
    }

    /// Asks the backend to forget these accounts of the user. The answers are not examined.
    TaskHandle DetachPlatforms(VexloAuthPlatforms detached);
    /// Forgets the user altogether.
    void Reset();

    bool ShouldWaitForPlatforms() const;
    Task WaitForPlatforms();

    // Neither fails: without its file the next login is simply a fresh one.
    void Load();
    void Save() const;

    VexloAuthPlatforms platforms;

private:
    Task Authenticate(std::shared_ptr<VexloAuth> self, AuthenticateCompleteHandler completeHandler);
    Task Detach(std::shared_ptr<VexloAuth> self, VexloAuthPlatforms detached);

    AuthRequest GatherCredentials() const;
    bool CanReuseToken(const AuthRequest& credentials);
    RequestPtr CreatePost(std::string_view path, const AuthRequest& body) const;
    std::optional<Error> TakeReply(const Request& request, const AuthRequest& credentials);

    Uri _baseUri;
    std::filesystem::path _file;
    PersistentAuthData _data;
};

}  // namespace gorath
