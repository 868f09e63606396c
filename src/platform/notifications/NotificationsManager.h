#pragma once

#include <memory>
#include <string>

#include "base/time/DateTime.h"
#include "platform/notifications/INotificationSubscriptionServer.h"

namespace gorath {

class IServerAdapter;

/// Push notifications and local reminders.
class NotificationsManager {
public:
    // TODO: not built yet.
    class DummyNotificationSubscriptionServer : public INotificationSubscriptionServer {};

    void Init(const std::shared_ptr<IServerAdapter>& /*server*/) {}
    static void ClearLocalNotifications() {}
    static void ScheduleLocalNotification(DateTime /*time*/, const std::string& /*title*/,
                                          const std::string& /*message*/, int /*id*/) {}
};

}  // namespace gorath
