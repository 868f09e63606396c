#pragma once

// What the login sends, receives and stores.

#include <cstdint>
#include <optional>
#include <string>

#include "backend/auth/IVexloAuth.h"
#include "base/Bytes.h"
#include "base/time/DateTime.h"

namespace gorath {

/// The content of the login file.
struct PersistentAuthData {
    static void Describe(Fields<PersistentAuthData>& fields);

    std::optional<std::string> loginToken;
    VexloAuthState state = VexloAuthState::None;
    /// On the device's clock.
    DateTime expires = DateTime::MinValue.WithKind(DateTimeKind::Utc);
    std::optional<std::string> vexloId;
    /// Of the social token at the last login, to notice when it changes.
    std::optional<std::string> facebookAuthHash;
    std::optional<std::string> gameCenterAuthHash;
    std::optional<std::string> googlePlayAuthHash;
};

struct FacebookAuth {
    static void Describe(Fields<FacebookAuth>& fields);

    std::string AccessToken;
};

struct GameCenterAuth {
    static void Describe(Fields<GameCenterAuth>& fields);

    std::string PlayerId;
    std::string PublicKeyUrl;
    Bytes Signature;
    Bytes Salt;
    std::uint64_t Timestamp = 0;
};

struct GooglePlayAuth {
    static void Describe(Fields<GooglePlayAuth>&) {}
};

struct AuthRequest {
    static void Describe(Fields<AuthRequest>& fields);

    std::optional<std::string> VexloId;
    std::optional<gorath::FacebookAuth> FacebookAuth;
    std::optional<gorath::GameCenterAuth> GameCenterAuth;
    std::optional<gorath::GooglePlayAuth> GooglePlayAuth;
};

struct AuthResponse {
    static void Describe(Fields<AuthResponse>& fields);

    std::string AccessToken;
    std::string VexloId;
    std::optional<DateTime> ExpiresUtc;
    std::optional<gorath::Error> Error;
};

}  // namespace gorath
