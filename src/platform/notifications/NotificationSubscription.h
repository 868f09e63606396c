#pragma once

#include <memory>
#include <string>

#include "engine/scene/Task.h"
#include "platform/notifications/INotificationSubscriptionServer.h"
#include "platform/notifications/NotificationTypes.h"

/// Which push notifications this device wants, and what the backend was last told, kept in the
/// stored preferences. A commit sends at most two requests: one that takes a replaced token off
/// the backend, and one that subscribes the current token, when something changed or the last
/// request is older than the resend interval. Main thread only.
namespace gorath::NotificationSubscription {

inline constexpr const char* SUBSCRIPTION_KEY = "notification_subscription";
inline constexpr const char* CURRENT_TOKEN_KEY = "notification_subscription_current_token";
inline constexpr const char* UNSUBSCRIBE_TOKEN_KEY = "notification_subscription_unsubscribe_token";
inline constexpr const char* SUBSCRIBED_TIMESTAMP_KEY =
    "notification_subscription_subscribed_timestamp";
inline constexpr const char* SUBSCRIBED_NOTIFICATIONS_KEY =
    "notification_subscription_subscribed_notifications";

void Init(std::shared_ptr<INotificationSubscriptionServer> notificationSubscriptionServer);

/// Seconds; 86400 at first.
int minimumResendInterval();
void SetMinimumResendInterval(int seconds);
/// Seconds. Kept, but not used by the commit, which waits for each request to end: the endpoint
/// gives its requests their time-out.
float timeout();
void SetTimeout(float seconds);
bool commitInProcess();

/// Both kinds until something else is stored.
NotificationTypes subscription();
// These three raise `std::logic_error` during a commit, and `std::system_error` when a change
// cannot be saved.
void SetSubscription(NotificationTypes notificationTypes);
void AddSubscription(NotificationTypes notificationTypes);
void RemoveSubscription(NotificationTypes notificationTypes);
bool IsSubscribedTo(NotificationTypes notificationTypes);

/// Raises `std::logic_error` during a commit, and `std::system_error` when the change cannot be
/// saved. An empty token stands for none.
void SetToken(const std::string& token);

bool needsCommit();
/// Raises `std::logic_error` before `Init`.
TaskHandle Commit();
/// Waits for a running commit, then changes both and commits.
TaskHandle SetSubscriptionAndCommit(NotificationTypes notificationTypes,
                                    std::string registrationId);

}  // namespace gorath::NotificationSubscription
