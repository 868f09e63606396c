#include "platform/notifications/DummyNotifications.h"

#include <stdexcept>

#include "base/Log.h"
#include "base/codec/Guid.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"

namespace gorath {

const INotification& DummyNotifications::operator[](int index) const {
    throw std::out_of_range("No notification " + std::to_string(index));
}

DummyNotifications::Script& DummyNotifications::script() {
    return World::Get<Script>();
}

std::string DummyNotifications::registrationId() const {
    return Preferences::GetString(REGISTRATION_KEY);
}

std::string DummyNotifications::errorMessage() const {
    return registrationId().empty() ? "Remote notifications not supported on this platform" : "";
}

TaskHandle DummyNotifications::RegisterForRemoteNotifications(
    RegisterForRemoteNotificationsCompletedHandler onComplete) {
    if (script().refusesRegistration) {
        if (onComplete) onComplete({});
        return {};
    }
    if (registrationId().empty()) {
        Preferences::SetString(REGISTRATION_KEY, "local-" + Guid::NewGuid().ToString());
    }
    if (onComplete) onComplete(registrationId());
    return {};
}

TaskHandle DummyNotifications::UnregisterForRemoteNotifications(
    UnregisterForRemoteNotificationsCompletedHandler onComplete) {
    const bool wasRegistered = !registrationId().empty();
    if (wasRegistered) Preferences::DeleteKey(REGISTRATION_KEY);
    if (onComplete) onComplete(wasRegistered);
    return {};
}

void DummyNotifications::ScheduleLocalNotification(DateTime date, const std::string& title,
                                                   const std::string& message, int notificationID,
                                                   const std::string& soundName) {
    scheduled.push_back({date, title, message, soundName, notificationID});
    if (isLogging) {
        Log::Info("Local notification was scheduled for " + date.ToString() +
                  " with message: " + message);
    }
}

void DummyNotifications::ClearAllLocalNotifications() {
    scheduled.clear();
    ++cancellations;
    if (isLogging) Log::Info("Cancelled all local notifications");
}

}  // namespace gorath
