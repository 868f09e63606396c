#pragma once

namespace gorath {

/// Where a device says which push notifications it wants.
class INotificationSubscriptionServer {
public:
    // TODO: not built yet.
    virtual ~INotificationSubscriptionServer() = default;
};

}  // namespace gorath
