#pragma once

#include <memory>

#include "base/codec/Uri.h"
#include "platform/notifications/INotificationSubscriptionServer.h"

namespace gorath {

class IVexloAuth;

/// The backend's push-notification service.
class NotificationSubscriptionServer : public INotificationSubscriptionServer {
public:
    // TODO: not built yet.
    NotificationSubscriptionServer(const Uri& /*baseUri*/,
                                   const std::shared_ptr<IVexloAuth>& /*auth*/) {}
};

}  // namespace gorath
