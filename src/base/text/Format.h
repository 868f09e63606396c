#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/reflect/Enum.h"
#include "base/text/NumberText.h"

namespace gorath {

/// A value as text, the same on every machine. Booleans are "True" and "False", numbers take the
/// patterns of NumberText.h, enumerations show their names, and a class supplies `ToString`.
template <class T>
std::string ToText(const T& value, std::string_view pattern = {}) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::is_enum_v<T> || std::signed_integral<T>) {
        return NumberText(static_cast<std::int64_t>(value), pattern);
    } else if constexpr (std::unsigned_integral<T>) {
        return NumberText(static_cast<std::uint64_t>(value), pattern);
    } else if constexpr (std::floating_point<T>) {
        return NumberText(value, pattern);
    } else if constexpr (requires { value.ToString(pattern); }) {
        return value.ToString(pattern);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return std::string(value);
    }
}

/// A borrowed value of any type that `ToText` takes.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value)
        : value(&value), toText([](const void* erased, std::string_view pattern) {
              return ToText(*static_cast<const T*>(erased), pattern);
          }) {}

    std::string ToString(std::string_view pattern) const { return toText(value, pattern); }

private:
    const void* value;
    std::string (*toText)(const void*, std::string_view);
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Replaces each "{index[,width][:pattern]}" by its argument; "{{" and "}}" stand for braces.
/// A negative width pads on the right. Throws `FormatError` for a malformed or unfilled place.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format,
                      std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

}  // namespace gorath
