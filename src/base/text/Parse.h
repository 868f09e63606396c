#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "base/FormatError.h"
#include "base/text/Str.h"

namespace gorath {

/// The whole text as a decimal number or a boolean, whatever the locale. Surrounding white space
/// and a leading '+' are allowed. Nothing when it is malformed or out of the range of `T`.
template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Str::Trim(text);
    if constexpr (std::same_as<T, bool>) {
        if (Str::EqualsIgnoreCase(text, "true")) return true;
        if (Str::EqualsIgnoreCase(text, "false")) return false;
        return std::nullopt;
    } else {
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
        T value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
    }
}

/// As `TryParse`, but throws `FormatError`.
template <class T>
T Parse(std::string_view text) {
    if (const std::optional<T> value = TryParse<T>(text)) return *value;
    throw FormatError("Cannot parse \"" + std::string(text) + '"');
}

}  // namespace gorath
