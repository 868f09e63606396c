#pragma once

#include <memory>

#include "backend/auth/IVexloAuth.h"
#include "backend/http/WebClient.h"

/// Sending requests under the backend login.
namespace gorath::VexloAuthRequestExtensions {

inline constexpr std::string_view AUTHORIZATION_HEADER = "Authorization";
inline constexpr std::string_view AUTHORIZATION_FORMAT = "VexloAuth AccessToken=\"{0}\"";

/// Signs the request. Raises `std::logic_error` unless the login is authorised.
Request& WithVexloAuth(Request& request, IVexloAuth& auth);

/// Logs in where needed and sends; after a 401 it does both once more. A failed login leaves the
/// request in `Error` with a `VexloBackendException`. `onComplete` runs exactly once.
TaskHandle SendAuthenticatedAsync(RequestPtr request, std::shared_ptr<IVexloAuth> auth,
                                  WebClient::RequestCompleteHandler onComplete,
                                  bool enableCache = true, bool useCacheOnError = false);

/// Blocks, and neither logs in nor tries again.
Request& SendAuthenticated(Request& request, IVexloAuth& auth, bool enableCache = true,
                           bool useCacheOnError = false);

bool IsAuthenticationErrorResponse(const Request& request);

}  // namespace gorath::VexloAuthRequestExtensions
