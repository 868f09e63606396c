#include "platform/notifications/AndroidNotifications.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/scene/Time.h"
#include "foundation/flow/CoroutineUtil.h"
#include "platform/device/PluginUtil.h"
#include "platform/sdk/Platform.h"

namespace gorath {
namespace {

void LogUnexpected(std::string_view what) {
    Log::Warning(std::string("[AndroidNotifications] Ignored an answer with no request: ") +
                 std::string(what));
}

IJavaBridge& Java() {
    IJavaBridge* java = Platform::java();
    if (!java) throw PluginException("No Java bridge");
    return *java;
}

/// Waits for the plugin's answer, or gives up after the time-out with what it has: a plugin that
/// never answers would otherwise keep the notifications busy, and the settings with them.
Task AwaitAnswer(std::shared_ptr<AndroidNotifications::Pending> pending, float timeout,
                 Action<const std::string&> finish) {
    for (float waited = 0; pending->isWorking && waited < timeout;
         waited += Time::unscaledDeltaTime()) {
        co_await NextFrame();
    }
    if (pending->isWorking) {
        Log::Warning("[AndroidNotifications] The plugin did not answer in time");
        pending->isWorking = false;
    }
    finish(pending->answer);
}

}  // namespace

std::unique_ptr<AndroidNotifications> AndroidNotifications::Create(bool receiveNotifications) {
    auto plugin = std::make_unique<AndroidNotifications>();
    plugin->Init(receiveNotifications);
    return plugin;
}

AndroidNotifications::~AndroidNotifications() {
    if (_messageHelper) {
        _messageHelper->notificationReceived.Clear();
        _messageHelper->registerForRemoteNotificationsCompleted.Clear();
        _messageHelper->unregisterForRemoteNotificationsCompleted.Clear();
        Destroy(_messageHelper->gameObject().get());
    }
    if (_notificationsJavaObject) _notificationsJavaObject->Call("dispose");
}

void AndroidNotifications::Init(bool receiveNotifications) {
    if (_notificationsJavaObject) return;
    if (!_messageHelper) {
        _messageHelper = PluginUtil::CreateBridgeObject<NotificationsMessageHelper>("", true);
        _messageHelper->registerForRemoteNotificationsCompleted.Connect(
            [this](const std::string& id) { OnRegisterForRemoteNotificationsCompleted(id); });
        _messageHelper->unregisterForRemoteNotificationsCompleted.Connect(
            [this](const std::string& success) {
                OnUnregisterForRemoteNotificationsCompleted(success);
            });
        if (receiveNotifications) {
            _messageHelper->notificationReceived.Connect(
                [this](const std::string& payload) { OnNotificationReceived(payload); });
        }
    }
    std::unique_ptr<IJavaObject> plugin = Java().New(PLUGIN_CLASS);
    const JavaValue isReady =
        plugin->Call("init", {_messageHelper->gameObject()->name(), receiveNotifications});
    _notificationsJavaObject = std::move(plugin);
    if (!JavaCast<bool>(isReady)) {
        throw PluginException("Current activity is not a HostPluginActivity (java)");
    }
}

const INotification& AndroidNotifications::operator[](int index) const {
    return *_notifications.at(static_cast<std::size_t>(index));
}

bool AndroidNotifications::isErrorUserRecoverable() const {
    return JavaCast<bool>(_notificationsJavaObject->Call("isErrorUserRecoverable"));
}

void AndroidNotifications::HandleUserRecoverableError() {
    _notificationsJavaObject->Call("handleUserRecoverableError");
}

std::string AndroidNotifications::Ask(std::string_view method) const {
    return JavaCast<std::string>(_notificationsJavaObject->Call(method));
}

TaskHandle AndroidNotifications::Start(const char* method, std::shared_ptr<Pending>& slot,
                                       Action<const std::string&> finish) {
    if (_onRegisterForRemoteNotificationsCompleted ||
        _onUnregisterForRemoteNotificationsCompleted) {
        throw std::logic_error("Registration process already running.");
    }
    slot = std::make_shared<Pending>();
    const std::shared_ptr<Pending> pending = slot;
    if (!JavaCast<bool>(_notificationsJavaObject->Call(method))) pending->isWorking = false;
    return CoroutineUtil::StartCoroutine(
        AwaitAnswer(pending, REGISTRATION_TIMEOUT,
                    [&slot, finish = std::move(finish)](const std::string& answer) {
                        slot = nullptr;
                        if (finish) finish(answer);
                    }));
}

TaskHandle AndroidNotifications::RegisterForRemoteNotifications(
    RegisterForRemoteNotificationsCompletedHandler onComplete) {
    return Start("registerForRemoteNotifications", _onRegisterForRemoteNotificationsCompleted,
                 std::move(onComplete));
}

TaskHandle AndroidNotifications::UnregisterForRemoteNotifications(
    UnregisterForRemoteNotificationsCompletedHandler onComplete) {
    // No answer, or a time-out, leaves it failed.
    return Start("unregisterForRemoteNotifications", _onUnregisterForRemoteNotificationsCompleted,
                 [onComplete](const std::string& answer) {
                     if (onComplete) onComplete(!answer.empty() && answer != "0");
                 });
}

void AndroidNotifications::OnRegisterForRemoteNotificationsCompleted(
    const std::string& registrationId) {
    if (!_onRegisterForRemoteNotificationsCompleted ||
        !_onRegisterForRemoteNotificationsCompleted->isWorking)
        return LogUnexpected("register");
    _onRegisterForRemoteNotificationsCompleted->answer = registrationId;
    _onRegisterForRemoteNotificationsCompleted->isWorking = false;
}

void AndroidNotifications::OnUnregisterForRemoteNotificationsCompleted(const std::string& success) {
    if (!_onUnregisterForRemoteNotificationsCompleted ||
        !_onUnregisterForRemoteNotificationsCompleted->isWorking)
        return LogUnexpected("unregister");
    _onUnregisterForRemoteNotificationsCompleted->answer = success.empty() ? "1" : success;
    _onUnregisterForRemoteNotificationsCompleted->isWorking = false;
}

void AndroidNotifications::OnNotificationReceived(const std::string& payload) {
    _notifications.push_back(std::make_unique<AndroidNotification>(payload));
    notificationReceived();
}

std::int64_t AndroidNotifications::ToJavaTime(DateTime localTime) {
    const TimeSpan offset = DateTime::Now().localUtcOffset();
    const DateTime utc = localTime.WithKind(DateTimeKind::Unspecified) - offset;
    return (utc - DateTime::UnixEpoch.WithKind(DateTimeKind::Unspecified)).ticks() / 10'000;
}

IJavaObject& AndroidNotifications::localNotificationManager() {
    if (!_localNotificationManager) {
        _localNotificationManager = Java().CallStatic(LOCAL_NOTIFICATIONS_CLASS, "GetInstance");
        if (!_localNotificationManager) throw PluginException("No local notifications manager");
    }
    return *_localNotificationManager;
}

void AndroidNotifications::ScheduleLocalNotification(DateTime date, const std::string& title,
                                                     const std::string& message, int notificationID,
                                                     const std::string& soundName) {
    localNotificationManager().Call(
        "ScheduleLocalNotification",
        {JavaDate{ToJavaTime(date)}, title, message, soundName, notificationID});
}

void AndroidNotifications::ClearAllLocalNotifications() {
    localNotificationManager().Call("RemoveAllActiveNotifications");
}

void AndroidNotifications::EnableLocalNotificationLogs() {
    localNotificationManager().Call("ShowLog", {true});
}

}  // namespace gorath
