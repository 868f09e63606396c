#pragma once

#include <optional>
#include <string>

#include "base/Action.h"
#include "engine/scene/Task.h"
#include "platform/notifications/NotificationTypes.h"

namespace gorath {

/// Gets whether the backend took the request, and otherwise why not.
using NotificationSubscriptionCompleteHandler =
    Action<bool, const std::optional<std::string>& /*errorMessage*/>;

/// Where a device says which push notifications it wants.
class INotificationSubscriptionServer {
public:
    virtual ~INotificationSubscriptionServer() = default;

    /// Asks that `token` receive `notificationTypes`, `None` to receive nothing. The handler runs
    /// once, on the main thread. An empty handle means that it has run already.
    virtual TaskHandle SetSubscription(const std::string& token,
                                       NotificationTypes notificationTypes,
                                       NotificationSubscriptionCompleteHandler completeHandler) = 0;
};

}  // namespace gorath
