#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Tracked.h"
#include "base/time/DateTime.h"
#include "platform/notifications/INotificationSubscriptionServer.h"

namespace gorath {

class IServerAdapter;

/// The game's side of push and local notifications. It keeps the player's choice, registers the
/// device with the plugin for a push id, subscribes that id at the backend to announcements and
/// personal messages, and schedules local reminders. Main thread only.
///
/// The choice changes only when a registration and subscription, or an unsubscription, ends;
/// every end is told through `OnNotificationEnabledStateChanged`, so that a switch showing a
/// refused value goes back.
class NotificationsManager : public Tracked {
public:
    static constexpr const char* NOTIFICATION_SOUND = "notification_sound.wav";
    /// Seconds after which the backend is told the same subscription again.
    static constexpr int MIN_RESEND_INTERVAL = 86400;

    /// Where there is no backend: every request succeeds at once.
    class DummyNotificationSubscriptionServer : public INotificationSubscriptionServer {
    public:
        TaskHandle SetSubscription(
            const std::string& token, NotificationTypes notificationTypes,
            NotificationSubscriptionCompleteHandler completeHandler) override;
    };

    /// Once a run; later calls change nothing. An adapter that has no endpoint does not count.
    void Init(const std::shared_ptr<IServerAdapter>& serverAdapter);

    static bool NotificationsEnabled();
    /// Asks for the change; the outcome comes through `OnNotificationEnabledStateChanged`.
    void SetNotificationsEnabled(bool enabled);

    /// A registration or a subscription commit is under way.
    bool IsCommitting() const;
    static bool IsRegistered();
    static bool IsSubscribed();
    /// Empty without a plugin.
    static std::string RegistrationId();
    /// The alerts of the push notifications received, oldest first.
    const std::vector<std::string>& notifications() const { return _notifications; }

    /// Only once the device has a push id and the player wants notifications. `time` is local.
    static void ScheduleLocalNotification(DateTime time, const std::string& title,
                                          const std::string& message, int id);
    static void ClearLocalNotifications();

    Event<bool> OnNotificationWorkingStateChanged;
    Event<bool> OnNotificationEnabledStateChanged;

private:
    void RegisterForRemoteNotifications(Action<bool> done);
    void MassPushSubscribe(Action<bool> done);
    void MassPushUnSubscribe(Action<bool> done);
    void RegisterAndSubscribe(Action<bool> done);
    /// Runs a change of the wanted types or the token; false when it could not be saved.
    static bool ChangeSubscription(const Action<>& change);
    /// Starts a commit and calls `done` with `outcome` once it has ended.
    void CommitThen(Action<bool> done, bool (*outcome)());
    void ReportWorkingState() { OnNotificationWorkingStateChanged(IsCommitting()); }
    void SettleChoice(bool enabled);
    void OnNotificationReceived();

    bool _isWorkingOnRegistration = false;
    bool _initCalled = false;
    std::vector<std::string> _notifications;
    std::shared_ptr<IServerAdapter> _serverAdapter;
};

}  // namespace gorath
