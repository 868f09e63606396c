#include "platform/notifications/NotificationTypes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text/Str.h"

namespace gorath {
namespace {

constexpr std::array<std::pair<NotificationTypes, std::string_view>, 2> names{{
    {NotificationTypes::Announcements, "Announcements"},
    {NotificationTypes::Personal, "Personal"},
}};

}  // namespace

std::string ToText(NotificationTypes types) {
    std::string text;
    for (const auto& [type, name] : names) {
        if ((types & type) == NotificationTypes::None) continue;
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text.empty() ? "None" : text;
}

std::optional<NotificationTypes> ParseNotificationTypes(std::string_view text) {
    NotificationTypes types = NotificationTypes::None;
    for (const std::string& part : Str::Split(text, ",")) {
        const std::string_view name = Str::Trim(part);
        if (name == "None") continue;
        const auto* known =
            std::ranges::find(names, name, &std::pair<NotificationTypes, std::string_view>::second);
        if (known == names.end()) return std::nullopt;
        types = types | known->first;
    }
    return types;
}

}  // namespace gorath
