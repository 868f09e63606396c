#pragma once

#include <memory>

#include "platform/notifications/INotifications.h"

/// The device's one notifications plugin: the Java one on Android, a local stand-in elsewhere.
namespace gorath::Notifications {

/// Raises `std::logic_error` when there is one already, and `PluginException` when the Java side
/// cannot be set up, after which the next call tries again.
INotifications& Init(bool receiveNotifications);
/// Null until `Init`.
INotifications* instance();

}  // namespace gorath::Notifications
