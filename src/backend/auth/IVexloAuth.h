#pragma once

#include <optional>
#include <string>

#include "backend/Error.h"
#include "base/Action.h"
#include "engine/scene/Task.h"

namespace gorath {

GORATH_NAMED_ENUM(VexloAuthState, None, Authenticating, Authorized, Error, AccessDenied, Expired);

/// Why a login failed. The codes from 1000 are the backend's.
GORATH_NAMED_ENUM(VexloAuthError, Unknown = 0, NoPlatformsLoggedIn = 1, UserNotFound = 1000,
                  FacebookAuthError, VexloIdAndAppMismatch, InvalidApp, FacebookUnreachable,
                  FacebookIdMismatch, UndefinedServerError, InvalidVexloId, InvalidRequest,
                  FacebookIdAlreadyTaken);

namespace VexloAuthErrorExtensions {

inline gorath::VexloAuthError VexloAuthError(const Error& error) {
    using Code = gorath::VexloAuthError;
    return IsDefined<Code>(error.code) ? Code(error.code) : Code::Unknown;
}

inline int GetErrorCode(gorath::VexloAuthError error) {
    return static_cast<int>(error);
}

}  // namespace VexloAuthErrorExtensions

/// Gets whether the login is authorised now, and the error that this attempt met, if any.
using AuthenticateCompleteHandler = Action<bool, const std::optional<Error>&>;

/// The backend login, whose access token authorises requests. Main thread only.
class IVexloAuth {
public:
    virtual ~IVexloAuth() = default;

    virtual std::string accessToken() const = 0;
    /// Turns `Expired` when the token's time is up.
    virtual VexloAuthState state() = 0;
    /// Sends nothing while the stored token is good.
    virtual TaskHandle AuthenticateAsync(AuthenticateCompleteHandler completeHandler) = 0;
    virtual void SetAccessDenied() = 0;
};

}  // namespace gorath
