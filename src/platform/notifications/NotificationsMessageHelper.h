#pragma once

#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace gorath {

/// Receives the notifications plugin's messages, which the Java side sends by this object's name.
class NotificationsMessageHelper : public Component {
public:
    static void Describe(Fields<NotificationsMessageHelper>& fields);

    /// The payload, a JSON object.
    Event<const std::string&> notificationReceived;
    /// The registration id; empty when it failed.
    Event<const std::string&> registerForRemoteNotificationsCompleted;
    /// "0" when it failed.
    Event<const std::string&> unregisterForRemoteNotificationsCompleted;

private:
    void OnNotificationReceived(const std::string& payload) { notificationReceived(payload); }
    void OnRegisterForRemoteNotificationsCompleted(const std::string& registrationId) {
        registerForRemoteNotificationsCompleted(registrationId);
    }
    void OnUnregisterForRemoteNotificationsCompleted(const std::string& success) {
        unregisterForRemoteNotificationsCompleted(success);
    }
};

}  // namespace gorath
