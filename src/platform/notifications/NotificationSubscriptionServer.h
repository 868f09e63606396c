#pragma once

#include <memory>

#include "base/codec/Uri.h"
#include "platform/notifications/INotificationSubscriptionServer.h"

namespace gorath {

class IVexloAuth;

/// The backend's push-notification service. Requests go signed while the login is authorised,
/// and plain otherwise.
class NotificationSubscriptionServer : public INotificationSubscriptionServer {
public:
    static constexpr const char* API_POST_SET_SUBSCRIPTION = "api/v1/devices";
    /// Seconds. The commit waits for each request to end, so a silent backend would otherwise keep
    /// it, and with it the device's switch, busy for the whole run.
    static constexpr float DEFAULT_TIMEOUT = 30;

    NotificationSubscriptionServer(Uri baseUri, std::shared_ptr<IVexloAuth> vexloAuth);

    TaskHandle SetSubscription(const std::string& token, NotificationTypes notificationTypes,
                               NotificationSubscriptionCompleteHandler completeHandler) override;

    Uri baseUri;
    std::shared_ptr<IVexloAuth> vexloAuth;
    /// Seconds; 0 for none.
    float timeout = DEFAULT_TIMEOUT;
};

}  // namespace gorath
