#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/notifications/AndroidNotification.h"
#include "platform/notifications/INotifications.h"
#include "platform/notifications/NotificationsMessageHelper.h"
#include "platform/sdk/JavaBridge.h"

namespace gorath {

/// The notifications plugin on Android: push registration and received notifications through
/// one Java class, local notifications through another. The plugin answers by message to a
/// `NotificationsMessageHelper`.
class AndroidNotifications : public INotifications {
public:
    static constexpr const char* PLUGIN_CLASS =
        "com.vexlo.hostplugins.notifications.NotificationsHostPlugin";
    static constexpr const char* LOCAL_NOTIFICATIONS_CLASS =
        "com.vexlo.hostplugins.notifications.LocalNotificationsManager";
    /// Real seconds that a registration waits for the plugin's answer before it gives up.
    static constexpr float REGISTRATION_TIMEOUT = 30;

    /// Raises `PluginException` when the plugin cannot run in this activity.
    static std::unique_ptr<AndroidNotifications> Create(bool receiveNotifications);

    AndroidNotifications() = default;
    AndroidNotifications(const AndroidNotifications&) = delete;
    AndroidNotifications& operator=(const AndroidNotifications&) = delete;
    ~AndroidNotifications() override;

    void Init(bool receiveNotifications);

    int count() const override { return static_cast<int>(_notifications.size()); }
    const INotification& operator[](int index) const override;

    std::string registrationId() const override { return Ask("getRegistrationId"); }
    std::string oldRegistrationId() const override { return Ask("getOldRegistrationId"); }
    std::string errorMessage() const override { return Ask("getErrorMessage"); }
    bool isErrorUserRecoverable() const override;

    /// Raises `std::logic_error` while a registration or unregistration runs.
    TaskHandle RegisterForRemoteNotifications(
        RegisterForRemoteNotificationsCompletedHandler onComplete) override;
    TaskHandle UnregisterForRemoteNotifications(
        UnregisterForRemoteNotificationsCompletedHandler onComplete) override;
    void HandleUserRecoverableError() override;
    void ClearNotifications() override { _notifications.clear(); }

    void ScheduleLocalNotification(DateTime date, const std::string& title,
                                   const std::string& message, int notificationID,
                                   const std::string& soundName) override;
    void ClearAllLocalNotifications() override;
    void EnableLocalNotificationLogs() override;

    /// Milliseconds since 1970 UTC of a local time, with the zone's offset as it is now.
    static std::int64_t ToJavaTime(DateTime localTime);

    /// What a registration or unregistration waits for.
    struct Pending {
        bool isWorking = true;
        std::string answer;
    };

private:
    void OnRegisterForRemoteNotificationsCompleted(const std::string& registrationId);
    void OnUnregisterForRemoteNotificationsCompleted(const std::string& success);
    void OnNotificationReceived(const std::string& payload);

    TaskHandle Start(const char* method, std::shared_ptr<Pending>& slot,
                     Action<const std::string&> finish);
    std::string Ask(std::string_view method) const;
    IJavaObject& localNotificationManager();

    std::vector<std::unique_ptr<AndroidNotification>> _notifications;
    std::shared_ptr<Pending> _onRegisterForRemoteNotificationsCompleted;
    std::shared_ptr<Pending> _onUnregisterForRemoteNotificationsCompleted;
    Ref<NotificationsMessageHelper> _messageHelper;
    std::unique_ptr<IJavaObject> _notificationsJavaObject;
    std::unique_ptr<IJavaObject> _localNotificationManager;
};

}  // namespace gorath
