#pragma once

#include <optional>
#include <string>

#include "platform/notifications/INotifications.h"

namespace gorath {

/// One push notification as the Java plugin delivered it: a JSON object, read on first use.
class AndroidNotification : public INotification {
public:
    explicit AndroidNotification(std::string payload) : text(std::move(payload)) {}

    std::optional<std::string> alert() const override { return TextOf("alert"); }
    /// Only a whole number counts.
    int badge() const override;
    std::optional<std::string> sound() const override { return TextOf("sound"); }
    const Json* Find(std::string_view key) const override;

private:
    std::optional<std::string> TextOf(std::string_view key) const;
    /// Null when the payload is not a JSON object.
    const Json* payload() const;

    mutable std::string text;
    mutable std::optional<Json> parsed;
    mutable bool isParsed = false;
};

}  // namespace gorath
