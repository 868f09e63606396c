#include "backend/auth/VexloAuthRequestExtensions.h"

#include "foundation/SafeInvoke.h"
#include "foundation/flow/CoroutineUtil.h"

namespace gorath::VexloAuthRequestExtensions {
namespace {

constexpr int mostTries = 2;

TaskHandle LogIn(const RequestPtr& request, IVexloAuth& auth) {
    return auth.AuthenticateAsync([request](bool success, const std::optional<Error>& error) {
        if (success) return;
        request->SetException(
            std::make_exception_ptr(error ? VexloBackendException(*error)
                                          : VexloBackendException("Authentication failed")));
    });
}

Task Send(RequestPtr request, std::shared_ptr<IVexloAuth> auth,
          WebClient::RequestCompleteHandler onComplete, bool enableCache, bool useCacheOnError) {
    const Uri originalUri = request->uri();
    bool isFromCache = false;
    for (int tries = 0; tries < mostTries; ++tries) {
        co_await LogIn(request, *auth);
        if (auth->state() != VexloAuthState::Authorized) break;

        // Never where a redirect has led: the token is not for that host.
        request->SetUri(originalUri);
        WithVexloAuth(*request, *auth);
        co_await WebClient::SendRequestCoroutine(
            request, [&](const RequestPtr&, bool cached) { isFromCache = cached; }, enableCache,
            useCacheOnError);
        if (!IsAuthenticationErrorResponse(*request)) break;
        auth->SetAccessDenied();
    }
    SafeInvoke(onComplete, request, isFromCache);
}

}  // namespace

Request& WithVexloAuth(Request& request, IVexloAuth& auth) {
    if (const VexloAuthState state = auth.state(); state != VexloAuthState::Authorized) {
        throw std::logic_error(
            Format("VexloAuth state must Authorized (current state: {0})", state));
    }
    return request.WithHeader(AUTHORIZATION_HEADER,
                              Format(AUTHORIZATION_FORMAT, auth.accessToken()));
}

TaskHandle SendAuthenticatedAsync(RequestPtr request, std::shared_ptr<IVexloAuth> auth,
                                  WebClient::RequestCompleteHandler onComplete, bool enableCache,
                                  bool useCacheOnError) {
    return CoroutineUtil::StartCoroutine(Send(std::move(request), std::move(auth),
                                              std::move(onComplete), enableCache, useCacheOnError));
}

Request& SendAuthenticated(Request& request, IVexloAuth& auth, bool enableCache,
                           bool useCacheOnError) {
    try {
        WebClient::SendRequest(WithVexloAuth(request, auth), enableCache, useCacheOnError);
        if (IsAuthenticationErrorResponse(request)) auth.SetAccessDenied();
    } catch (const std::exception&) {
        request.SetException(std::current_exception());
    }
    return request;
}

bool IsAuthenticationErrorResponse(const Request& request) {
    const auto response = request.response();
    return response && response->status == HTTPStatus::UNAUTHORIZED;
}

}  // namespace gorath::VexloAuthRequestExtensions
