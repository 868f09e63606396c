#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorath {

/// The kinds of push notification that a device can ask for. They combine as bits.
enum class NotificationTypes { None = 0, Announcements = 1, Personal = 2 };

constexpr NotificationTypes operator|(NotificationTypes a, NotificationTypes b) {
    return NotificationTypes(static_cast<int>(a) | static_cast<int>(b));
}
constexpr NotificationTypes operator&(NotificationTypes a, NotificationTypes b) {
    return NotificationTypes(static_cast<int>(a) & static_cast<int>(b));
}
constexpr NotificationTypes operator~(NotificationTypes a) {
    return NotificationTypes(~static_cast<int>(a) & 3);
}

/// The names joined by ", ", as the backend reads them: "Announcements, Personal"; "None" for none.
std::string ToText(NotificationTypes types);
/// Reads what `ToText` writes. Empty for an unknown name.
std::optional<NotificationTypes> ParseNotificationTypes(std::string_view text);

}  // namespace gorath
