#include "platform/notifications/NotificationSubscriptionServer.h"

#include <utility>

#include "backend/auth/IVexloAuth.h"
#include "backend/auth/VexloAuthRequestExtensions.h"
#include "backend/http/VexloWebClient.h"
#include "backend/json/JsonSettings.h"
#include "base/Log.h"

namespace gorath {
namespace {

struct SetSubscriptionPayload {
    static void Describe(Fields<SetSubscriptionPayload>& fields) {
        fields.Add("Token", &SetSubscriptionPayload::Token);
        fields.Add("NotificationTypes", &SetSubscriptionPayload::NotificationTypes);
    }

    std::string Token;
    std::string NotificationTypes;
};

}  // namespace

NotificationSubscriptionServer::NotificationSubscriptionServer(
    Uri baseUri, std::shared_ptr<IVexloAuth> vexloAuth)
    : baseUri(std::move(baseUri)), vexloAuth(std::move(vexloAuth)) {}

TaskHandle NotificationSubscriptionServer::SetSubscription(
    const std::string& token, NotificationTypes notificationTypes,
    NotificationSubscriptionCompleteHandler completeHandler) {
    const RequestPtr request =
        VexloWebClient::CreatePost(baseUri.Resolve(API_POST_SET_SUBSCRIPTION));
    JsonHTTPExtensions::WithJsonContent(*request,
                                        SetSubscriptionPayload{token, ToText(notificationTypes)});
    request->WithTimeout(timeout);

    auto onComplete = [handler = std::move(completeHandler)](const RequestPtr& sent, bool) {
        const bool success = sent->isSuccessful();
        if (!success) Log::Info("[NotificationSubscriptionServer] " + sent->statusMessage());
        if (handler)
            handler(success, success ? std::nullopt : std::optional(sent->statusMessage()));
    };
    if (vexloAuth && vexloAuth->state() == VexloAuthState::Authorized) {
        return VexloAuthRequestExtensions::SendAuthenticatedAsync(request, vexloAuth,
                                                                  std::move(onComplete));
    }
    return request->SendAsync(std::move(onComplete));
}

}  // namespace gorath
