#pragma once

#include <string>

#include "base/time/DateTime.h"
#include "platform/notifications/INotificationSubscriptionServer.h"

namespace gorath {

/// Push notifications and local reminders.
class NotificationsManager {
public:
    // TODO: not built yet.
    class DummyNotificationSubscriptionServer : public INotificationSubscriptionServer {};

    static void ClearLocalNotifications() {}
    static void ScheduleLocalNotification(DateTime /*time*/, const std::string& /*title*/,
                                          const std::string& /*message*/, int /*id*/) {}
};

}  // namespace gorath
