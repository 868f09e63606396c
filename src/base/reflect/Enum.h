#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gorath {

/// The names of an enumeration's members. Made by `GORATH_ENUM`.
class EnumInfo {
public:
    template <class E>
    EnumInfo(std::string_view commaSeparatedNames, std::initializer_list<E> members) {
        SplitNames(commaSeparatedNames);
        for (const E member : members) AddValue(static_cast<std::int64_t>(member));
    }

    /// Empty when no member has that value.
    std::string_view NameOf(std::int64_t value) const;
    /// Prefers the exact spelling, then ignores case.
    std::optional<std::int64_t> ValueOf(std::string_view name) const;

    std::vector<std::string_view> names;
    std::vector<std::int64_t> values;

private:
    void SplitNames(std::string_view list);
    void AddValue(std::int64_t value);
};

/// Gives an enumeration its names. Stands at namespace scope, after the enumeration or its class.
#define GORATH_ENUM(Type, ...)                                             \
    [[maybe_unused]] inline const ::gorath::EnumInfo& DescribeEnum(Type) { \
        using enum Type;                                                   \
        static const ::gorath::EnumInfo info(#__VA_ARGS__, {__VA_ARGS__}); \
        return info;                                                       \
    }                                                                      \
    static_assert(true)

template <class E>
concept NamedEnum = requires(E value) { DescribeEnum(value); };

/// The member's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto number = static_cast<std::int64_t>(value);
    const std::string_view name = DescribeEnum(value).NameOf(number);
    return name.empty() ? std::to_string(number) : std::string(name);
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = DescribeEnum(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Whether a member has this number.
template <NamedEnum E>
bool IsDefined(std::int64_t number) {
    return !DescribeEnum(E{}).NameOf(number).empty();
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> members;
    for (const std::int64_t value : DescribeEnum(E{}).values)
        members.push_back(static_cast<E>(value));
    return members;
}

}  // namespace gorath
