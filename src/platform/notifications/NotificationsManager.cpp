#include "platform/notifications/NotificationsManager.h"

#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "foundation/flow/CoroutineUtil.h"
#include "foundation/storage/SaveGame.h"
#include "platform/device/PluginUtil.h"
#include "platform/notifications/NotificationSubscription.h"
#include "platform/notifications/Notifications.h"
#include "service/IServerAdapter.h"

namespace gorath {
namespace {

constexpr NotificationTypes bothTypes =
    NotificationTypes::Announcements | NotificationTypes::Personal;

/// False when it changed nothing.
bool SaveNotificationsEnabled(bool enabled) {
    GameSettings& settings = SaveGame::LocalSettings();
    if (settings.notificationsEnabled == enabled) return false;
    settings.notificationsEnabled = enabled;
    if (const Ref<SaveGame> store = SaveGame::instance()) store->Save(settings);
    return true;
}

Task AwaitCommit(Action<> then) {
    while (NotificationSubscription::commitInProcess()) co_await NextFrame();
    then();
}

bool IsAnnounced() {
    return NotificationSubscription::IsSubscribedTo(NotificationTypes::Announcements);
}

bool IsNotAnnounced() {
    return !IsAnnounced();
}

}  // namespace

TaskHandle NotificationsManager::DummyNotificationSubscriptionServer::SetSubscription(
    const std::string&, NotificationTypes,
    NotificationSubscriptionCompleteHandler completeHandler) {
    if (completeHandler) completeHandler(true, std::nullopt);
    return {};
}

void NotificationsManager::Init(const std::shared_ptr<IServerAdapter>& adapter) {
    if (_initCalled) return;
    std::shared_ptr<INotificationSubscriptionServer> endpoint;
    try {
        endpoint = adapter->GetNotificationSubscriptionServer();
    } catch (const std::logic_error& error) {
        // A stand-in adapter without an endpoint; the next adapter may bring one.
        Log::Warning(std::string("No notification endpoint yet: ") + error.what());
        return;
    }
    _initCalled = true;
    _serverAdapter = adapter;
    NotificationSubscription::Init(std::move(endpoint));
    NotificationSubscription::SetMinimumResendInterval(MIN_RESEND_INTERVAL);
    if (NotificationsEnabled()) {
        RegisterAndSubscribe([self = Ref(this)](bool registered) {
            if (self) self->SettleChoice(registered);
        });
    }
}

bool NotificationsManager::NotificationsEnabled() {
    return SaveGame::LocalSettings().notificationsEnabled;
}

void NotificationsManager::SetNotificationsEnabled(bool enabled) {
    if (!_initCalled || IsCommitting() || enabled == NotificationsEnabled()) {
        return OnNotificationEnabledStateChanged(NotificationsEnabled());
    }
    const Ref<NotificationsManager> self(this);
    if (enabled) {
        return RegisterAndSubscribe([self](bool registered) {
            if (self) self->SettleChoice(registered);
        });
    }
    MassPushUnSubscribe([self](bool unsubscribed) {
        if (!self) return;
        if (unsubscribed) ClearLocalNotifications();
        self->SettleChoice(!unsubscribed);
    });
}

void NotificationsManager::SettleChoice(bool enabled) {
    SaveNotificationsEnabled(enabled);
    OnNotificationEnabledStateChanged(NotificationsEnabled());
}

bool NotificationsManager::IsCommitting() const {
    return _isWorkingOnRegistration || NotificationSubscription::commitInProcess();
}

bool NotificationsManager::IsRegistered() {
    return !RegistrationId().empty();
}

bool NotificationsManager::IsSubscribed() {
    return NotificationSubscription::IsSubscribedTo(bothTypes);
}

std::string NotificationsManager::RegistrationId() {
    INotifications* plugin = Notifications::instance();
    return plugin ? plugin->registrationId() : std::string();
}

void NotificationsManager::ScheduleLocalNotification(DateTime time, const std::string& title,
                                                     const std::string& message, int id) {
    if (!IsRegistered() || !NotificationsEnabled()) return;
    Notifications::instance()->ScheduleLocalNotification(time, title, message, id,
                                                         NOTIFICATION_SOUND);
}

void NotificationsManager::ClearLocalNotifications() {
    if (INotifications* plugin = Notifications::instance()) plugin->ClearAllLocalNotifications();
}

void NotificationsManager::RegisterForRemoteNotifications(Action<bool> done) {
    if (!Notifications::instance()) {
        // A plugin that cannot be set up leaves notifications off instead of ending the game.
        try {
            Notifications::Init(true).notificationReceived.Connect(
                this, &NotificationsManager::OnNotificationReceived);
        } catch (const std::exception& error) {
            Log::Warning(std::string("Notifications plugin could not be set up: ") + error.what());
        }
    }
    INotifications* plugin = Notifications::instance();
    if (!plugin) return done(false);
    if (!plugin->registrationId().empty()) return done(true);

    _isWorkingOnRegistration = true;
    ReportWorkingState();
    // A refused registration must still end the working state, or the settings stay busy.
    try {
        plugin->RegisterForRemoteNotifications(
            [self = Ref(this), done](const std::string& registrationId) {
                if (!self) return;
                self->_isWorkingOnRegistration = false;
                self->ReportWorkingState();
                done(!registrationId.empty());
            });
    } catch (const std::exception& error) {
        Log::Warning(std::string("Notifications registration refused: ") + error.what());
        _isWorkingOnRegistration = false;
        ReportWorkingState();
        done(false);
    }
}

void NotificationsManager::RegisterAndSubscribe(Action<bool> done) {
    RegisterForRemoteNotifications([self = Ref(this), done](bool registered) {
        if (!registered || !self) return done(false);
        self->MassPushSubscribe(done);
    });
}

bool NotificationsManager::ChangeSubscription(const Action<>& change) {
    try {
        change();
        return true;
    } catch (const std::exception& error) {
        // The choice could not be kept on the device, so it is not reported as made.
        Log::Warning(std::string("Notification subscription could not be changed: ") +
                     error.what());
        return false;
    }
}

void NotificationsManager::CommitThen(Action<bool> done, bool (*outcome)()) {
    try {
        NotificationSubscription::Commit();
    } catch (const std::exception& error) {
        Log::Warning(std::string("Notification subscription could not start: ") + error.what());
        return done(false);
    }
    ReportWorkingState();
    CoroutineUtil::StartCoroutine(AwaitCommit([self = Ref(this), done, outcome] {
        done(outcome());
        if (self) self->ReportWorkingState();
    }));
}

void NotificationsManager::MassPushSubscribe(Action<bool> done) {
    if (NotificationSubscription::commitInProcess() || RegistrationId().empty()) {
        return done(false);
    }
    if (!ChangeSubscription([] {
            NotificationSubscription::AddSubscription(NotificationTypes::Announcements);
            NotificationSubscription::AddSubscription(NotificationTypes::Personal);
            NotificationSubscription::SetToken(RegistrationId());
        })) {
        return done(false);
    }
    CommitThen(std::move(done), &IsAnnounced);
}

void NotificationsManager::MassPushUnSubscribe(Action<bool> done) {
    if (NotificationSubscription::commitInProcess()) return done(false);
    if (!ChangeSubscription([] {
            NotificationSubscription::RemoveSubscription(NotificationTypes::Announcements);
            NotificationSubscription::RemoveSubscription(NotificationTypes::Personal);
        })) {
        return done(false);
    }
    CommitThen(std::move(done), &IsNotAnnounced);
}

void NotificationsManager::OnNotificationReceived() {
    INotifications* plugin = Notifications::instance();
    if (!plugin) return;
    for (const INotification* notification : plugin->received()) {
        _notifications.push_back(notification->alert().value_or(""));
    }
    plugin->ClearNotifications();
}

}  // namespace gorath
