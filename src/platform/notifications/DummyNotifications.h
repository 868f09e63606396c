#pragma once

#include <string>

#include "platform/notifications/INotifications.h"

namespace gorath {

/// Where there is no notifications plugin: there is no push service behind it, so it never has a
/// registration id, a registration completes at once without one, and nothing is ever received.
/// Local notifications are only logged, once its logs are switched on.
class DummyNotifications : public INotifications {
public:
    int count() const override { return 0; }
    const INotification& operator[](int index) const override;
    std::string registrationId() const override { return {}; }
    std::string oldRegistrationId() const override { return {}; }
    std::string errorMessage() const override {
        return "Remote notifications not supported on this platform";
    }
    bool isErrorUserRecoverable() const override { return false; }
    TaskHandle RegisterForRemoteNotifications(
        RegisterForRemoteNotificationsCompletedHandler onComplete) override;
    TaskHandle UnregisterForRemoteNotifications(
        UnregisterForRemoteNotificationsCompletedHandler onComplete) override;
    void HandleUserRecoverableError() override {}
    void ClearNotifications() override {}
    void ScheduleLocalNotification(DateTime date, const std::string& title,
                                   const std::string& message, int notificationID,
                                   const std::string& soundName) override;
    void ClearAllLocalNotifications() override;
    void EnableLocalNotificationLogs() override { isLogging = true; }
    void OnNotificationReceived() { notificationReceived(); }

private:
    bool isLogging = false;
};

}  // namespace gorath
