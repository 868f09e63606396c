#include "platform/notifications/AndroidNotification.h"

#include <limits>

#include "base/Log.h"

namespace gorath {

const Json* AndroidNotification::payload() const {
    if (!isParsed) {
        isParsed = true;
        try {
            Json json = Json::Parse(text);
            if (json.isObject()) parsed = std::move(json);
        } catch (const std::exception&) {
        }
        if (!parsed) Log::Warning("[AndroidNotifications] Notification is not a JSON object");
        text.clear();
    }
    return parsed ? &*parsed : nullptr;
}

const Json* AndroidNotification::Find(std::string_view key) const {
    const Json* object = payload();
    return object ? object->Find(key) : nullptr;
}

std::optional<std::string> AndroidNotification::TextOf(std::string_view key) const {
    const Json* value = Find(key);
    return value && value->isText() ? std::optional(value->AsText()) : std::nullopt;
}

int AndroidNotification::badge() const {
    const Json* value = Find("badge");
    if (!value || value->kind() != Json::Kind::Integer) return 0;
    const std::int64_t number = value->AsInteger();
    const bool fits =
        number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(number) : 0;
}

}  // namespace gorath
