#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Action.h"
#include "base/Event.h"
#include "base/json/Json.h"
#include "base/time/DateTime.h"
#include "engine/scene/Task.h"

namespace gorath {

/// One received push notification.
class INotification {
public:
    virtual ~INotification() = default;

    /// Empty when the notification has none.
    virtual std::optional<std::string> alert() const = 0;
    /// 0 when the notification has none.
    virtual int badge() const = 0;
    virtual std::optional<std::string> sound() const = 0;
    /// Null for a key it lacks.
    virtual const Json* Find(std::string_view key) const = 0;
};

/// Empty or missing when registration failed.
using RegisterForRemoteNotificationsCompletedHandler =
    Action<const std::string& /*registrationId*/>;
using UnregisterForRemoteNotificationsCompletedHandler = Action<bool /*success*/>;

/// The device's push registration, the notifications it has received, and local notifications.
class INotifications {
public:
    virtual ~INotifications() = default;

    /// Raised when a push notification arrives.
    Event<> notificationReceived;

    virtual int count() const = 0;
    /// Raises `std::out_of_range` past the end.
    virtual const INotification& operator[](int index) const = 0;
    /// In order of arrival.
    std::vector<const INotification*> received() const;

    virtual std::string registrationId() const = 0;
    virtual std::string oldRegistrationId() const = 0;
    virtual std::string errorMessage() const = 0;
    virtual bool isErrorUserRecoverable() const = 0;

    virtual TaskHandle RegisterForRemoteNotifications(
        RegisterForRemoteNotificationsCompletedHandler onComplete) = 0;
    virtual TaskHandle UnregisterForRemoteNotifications(
        UnregisterForRemoteNotificationsCompletedHandler onComplete) = 0;
    virtual void HandleUserRecoverableError() = 0;
    virtual void ClearNotifications() = 0;

    /// `date` is the device's local time.
    virtual void ScheduleLocalNotification(DateTime date, const std::string& title,
                                           const std::string& message, int notificationID,
                                           const std::string& soundName) = 0;
    virtual void ClearAllLocalNotifications() = 0;
    virtual void EnableLocalNotificationLogs() = 0;
};

}  // namespace gorath
