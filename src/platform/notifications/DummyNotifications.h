#pragma once

#include <string>
#include <vector>

#include "platform/notifications/INotifications.h"

namespace gorath {

/// Where there is no notifications plugin. It grants a registration id of its own, as a device's
/// push service would, and keeps it in the preferences so that it is the same on the next run;
/// nothing is ever received, and local notifications are kept here, in order, without showing.
class DummyNotifications : public INotifications {
public:
    /// The preference that keeps the id once granted.
    static constexpr const char* REGISTRATION_KEY = "local_notifications_registration_id";

    /// How the next stand-in answers, for tests: it is made by `Notifications::Init`.
    struct Script {
        bool refusesRegistration = false;
    };
    static Script& script();

    struct LocalNotification {
        DateTime date;
        std::string title, message, soundName;
        int id = 0;
    };

    int count() const override { return 0; }
    const INotification& operator[](int index) const override;

    /// Empty until granted.
    std::string registrationId() const override;
    std::string oldRegistrationId() const override { return {}; }
    /// Empty once an id is granted.
    std::string errorMessage() const override;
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
