#include "platform/notifications/NotificationSubscription.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/Log.h"
#include "base/text/Parse.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "foundation/flow/CoroutineUtil.h"
#include "foundation/text/TimeUtility.h"

namespace gorath::NotificationSubscription {
namespace {

constexpr NotificationTypes allTypes =
    NotificationTypes::Announcements | NotificationTypes::Personal;

struct State {
    bool _subscribeRequestInProcess = false;
    int minimumResendInterval = 86400;
    float timeout = 30;  // kept for its callers; the commit does not use it
    std::shared_ptr<INotificationSubscriptionServer> _server;
};

State& state() {
    return World::Get<State>();
}

void Warn(const std::string& message) {
    Log::Warning("[NotificationSubscription] " + message);
}

std::string Stored(const char* key) {
    return Preferences::GetString(key);
}

void Store(const char* key, const std::string& value) {
    if (value.empty()) {
        Preferences::DeleteKey(key);
    } else {
        Preferences::SetString(key, value);
    }
}

/// Raises what keeps the preferences from being written: a change that is not on disk must not
/// be taken for one that is.
void SaveAll() {
    Preferences::Save();
}

/// Saves, or tells what kept the save from being written.
std::optional<std::string> TrySave() {
    try {
        SaveAll();
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

NotificationTypes subscribedNotifications() {
    return ParseNotificationTypes(Stored(SUBSCRIBED_NOTIFICATIONS_KEY))
        .value_or(NotificationTypes::None);
}

std::int64_t Now() {
    return TimeUtility::ToUnixTime(DateTime::UtcNow());
}

bool ShouldUpdateSubscriptionInBackend() {
    const std::optional<std::int64_t> stamp =
        TryParse<std::int64_t>(Stored(SUBSCRIBED_TIMESTAMP_KEY));
    if (!stamp) return true;
    if (Now() - *stamp > state().minimumResendInterval) return true;
    return subscription() != subscribedNotifications();
}

void RefuseDuringCommit(const char* message) {
    if (state()._subscribeRequestInProcess) throw std::logic_error(message);
}

/// Waits for the endpoint's request to end; one that gave no task has answered already, and the
/// commit goes on in the next frame. The commit sets no time-out of its own: the request's end is
/// the endpoint's to settle (the backend's has a time-out of its own).
Task WaitFor(TaskHandle request) {
    if (request) {
        co_await request;
    } else {
        co_await NextFrame();
    }
}

void Unsubscribed(const std::string& unsubscribeToken, std::optional<std::string> failure) {
    if (!failure) {
        Preferences::DeleteKey(UNSUBSCRIBE_TOKEN_KEY);
        // Unsaved, the old token would be forgotten at the next start while the backend might
        // still hold it: it is kept for the next commit instead.
        if ((failure = TrySave())) Preferences::SetString(UNSUBSCRIBE_TOKEN_KEY, unsubscribeToken);
    }
    if (failure) Warn("Unsubscribing failed: " + *failure);
}

void Subscribed(NotificationTypes types, std::optional<std::string> failure) {
    if (!failure) {
        Preferences::SetString(SUBSCRIBED_NOTIFICATIONS_KEY, ToText(types));
        Preferences::SetString(SUBSCRIBED_TIMESTAMP_KEY, std::to_string(Now()));
        // A record that is not on disk counts as no record: the next commit sends again.
        if ((failure = TrySave())) {
            Preferences::DeleteKey(SUBSCRIBED_NOTIFICATIONS_KEY);
            Preferences::DeleteKey(SUBSCRIBED_TIMESTAMP_KEY);
        }
    }
    if (failure) Warn("Updating subscriptions failed: " + *failure);
}

std::optional<std::string> Failure(bool success, const std::optional<std::string>& message) {
    return success ? std::nullopt : std::optional(message.value_or(""));
}

Task CommitRoutine() {
    State& current = state();
    current._subscribeRequestInProcess = true;

    const std::string token = Stored(CURRENT_TOKEN_KEY);
    std::string unsubscribeToken = Stored(UNSUBSCRIBE_TOKEN_KEY);
    if (unsubscribeToken == token) {
        Preferences::DeleteKey(UNSUBSCRIBE_TOKEN_KEY);
        unsubscribeToken.clear();
    }

    if (!unsubscribeToken.empty()) {
        co_await WaitFor(current._server->SetSubscription(
            unsubscribeToken, NotificationTypes::None,
            [unsubscribeToken](bool success, const std::optional<std::string>& message) {
                Unsubscribed(unsubscribeToken, Failure(success, message));
            }));
    }
    if (!token.empty() && ShouldUpdateSubscriptionInBackend()) {
        const NotificationTypes types = subscription();
        co_await WaitFor(current._server->SetSubscription(
            token, types, [types](bool success, const std::optional<std::string>& message) {
                Subscribed(types, Failure(success, message));
            }));
    }
    current._subscribeRequestInProcess = false;
}

Task ChangeAndCommit(NotificationTypes types, std::string registrationId) {
    while (commitInProcess()) co_await NextFrame();
    SetSubscription(types);
    SetToken(registrationId);
    co_await Commit();
}

}  // namespace

void Init(std::shared_ptr<INotificationSubscriptionServer> notificationSubscriptionServer) {
    state()._server = std::move(notificationSubscriptionServer);
}

int minimumResendInterval() {
    return state().minimumResendInterval;
}

void SetMinimumResendInterval(int seconds) {
    state().minimumResendInterval = seconds;
}

float timeout() {
    return state().timeout;
}

void SetTimeout(float seconds) {
    state().timeout = seconds;
}

bool commitInProcess() {
    return state()._subscribeRequestInProcess;
}

NotificationTypes subscription() {
    return ParseNotificationTypes(Stored(SUBSCRIPTION_KEY)).value_or(allTypes);
}

void SetSubscription(NotificationTypes notificationTypes) {
    RefuseDuringCommit("Cannot change subscription when Commit is in process");
    if (notificationTypes == subscription()) return;
    Preferences::SetString(SUBSCRIPTION_KEY, ToText(notificationTypes));
    SaveAll();
}

void AddSubscription(NotificationTypes notificationTypes) {
    SetSubscription(subscription() | notificationTypes);
}

void RemoveSubscription(NotificationTypes notificationTypes) {
    SetSubscription(subscription() & ~notificationTypes);
}

bool IsSubscribedTo(NotificationTypes notificationTypes) {
    return (subscription() & notificationTypes) == notificationTypes;
}

void SetToken(const std::string& token) {
    RefuseDuringCommit("Cannot set token when Commit is in process");
    const std::string old = Stored(CURRENT_TOKEN_KEY);
    if (old == token) return;
    // Only a token that the backend took needs taking off it again.
    if (!old.empty() && !Stored(SUBSCRIBED_TIMESTAMP_KEY).empty()) {
        Preferences::SetString(UNSUBSCRIBE_TOKEN_KEY, old);
    }
    Store(CURRENT_TOKEN_KEY, token);
    Preferences::DeleteKey(SUBSCRIBED_TIMESTAMP_KEY);
    Preferences::DeleteKey(SUBSCRIBED_NOTIFICATIONS_KEY);
    SaveAll();
}

bool needsCommit() {
    if (commitInProcess()) return false;
    if (!Stored(UNSUBSCRIBE_TOKEN_KEY).empty()) return true;
    return !Stored(CURRENT_TOKEN_KEY).empty() && ShouldUpdateSubscriptionInBackend();
}

TaskHandle Commit() {
    if (!state()._server) throw std::logic_error("NotificationSubscription not initialized");
    if (commitInProcess()) {
        Log::Error("[NotificationSubscription] Commit already in process");
        return {};
    }
    return CoroutineUtil::StartCoroutine(CommitRoutine());
}

TaskHandle SetSubscriptionAndCommit(NotificationTypes notificationTypes,
                                    std::string registrationId) {
    return CoroutineUtil::StartCoroutine(
        ChangeAndCommit(notificationTypes, std::move(registrationId)));
}

}  // namespace gorath::NotificationSubscription
