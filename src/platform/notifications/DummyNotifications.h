#pragma once

#include <string>
#include <vector>

#include "platform/notifications/INotifications.h"

namespace gorath {

/// Where there is no notifications plugin: no push registration, nothing received, and local
/// notifications kept here, in order, without ever showing.
class DummyNotifications : public INotifications {
public:
    struct LocalNotification {
        DateTime date;
        std::string title, message, soundName;
        int id = 0;
    };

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

    /// What is scheduled now.
    std::vector<LocalNotification> scheduled;
    /// How often everything scheduled was cancelled.
    int cancellations = 0;

private:
    bool isLogging = false;
};

}  // namespace gorath
