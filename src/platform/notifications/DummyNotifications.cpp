#include "platform/notifications/DummyNotifications.h"

#include <stdexcept>

#include "base/Log.h"

namespace gorath {

const INotification& DummyNotifications::operator[](int index) const {
    throw std::out_of_range("No notification " + std::to_string(index));
}

TaskHandle DummyNotifications::RegisterForRemoteNotifications(
    RegisterForRemoteNotificationsCompletedHandler onComplete) {
    if (onComplete) onComplete({});
    return {};
}

TaskHandle DummyNotifications::UnregisterForRemoteNotifications(
    UnregisterForRemoteNotificationsCompletedHandler onComplete) {
    if (onComplete) onComplete(false);
    return {};
}

void DummyNotifications::ScheduleLocalNotification(DateTime date, const std::string& /*title*/,
                                                   const std::string& message,
                                                   int /*notificationID*/,
                                                   const std::string& /*soundName*/) {
    if (!isLogging) return;
    Log::Info("Local notification was scheduled for " + date.ToString() +
              " with message: " + message);
}

void DummyNotifications::ClearAllLocalNotifications() {
    if (isLogging) Log::Info("Cancelled all local notifications");
}

}  // namespace gorath
