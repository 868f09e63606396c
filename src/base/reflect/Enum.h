#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace gorath {

namespace enum_detail {

/// A member as its enumeration lists it, `Name` or `Name = number`: the number is the
/// enumeration's already, so the assignment keeps the member's value.
struct Member {
    template <class E>
        requires std::is_enum_v<E>
    constexpr Member(E member) : value(static_cast<std::int64_t>(member)) {}
    template <class Number>
        requires std::is_integral_v<Number>
    // NOLINTNEXTLINE(misc-unconventional-assign-operator)
    constexpr Member operator=(Number /*written*/) const {
        return *this;
    }

    std::int64_t value;
};

}  // namespace enum_detail

/// The names of an enumeration's members. Made by `GORATH_NAMED_ENUM` and its kin.
class EnumInfo {
public:
    /// `members` as the enumeration lists them, and their values in that order.
    EnumInfo(std::string_view members, std::initializer_list<enum_detail::Member> values);

    /// Empty when no member has that value.
    std::string_view NameOf(std::int64_t value) const;
    /// Prefers the exact spelling, then ignores case.
    std::optional<std::int64_t> ValueOf(std::string_view name) const;

    std::vector<std::string_view> names;
    std::vector<std::int64_t> values;
};

// Calls `macro` with each further argument, up to 55 of them; a longer list does not compile.
#define GORATH_PP_FOR_EACH(macro, ...) \
    __VA_OPT__(GORATH_PP_RESCAN(GORATH_PP_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define GORATH_PP_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(GORATH_PP_FOR_EACH_AGAIN GORATH_PP_PARENS(macro, __VA_ARGS__))
#define GORATH_PP_FOR_EACH_AGAIN() GORATH_PP_FOR_EACH_STEP
#define GORATH_PP_PARENS ()
#define GORATH_PP_RESCAN(...) \
    GORATH_PP_RESCAN16(GORATH_PP_RESCAN16(GORATH_PP_RESCAN16(GORATH_PP_RESCAN16(__VA_ARGS__))))
#define GORATH_PP_RESCAN16(...) GORATH_PP_RESCAN4(GORATH_PP_RESCAN4(GORATH_PP_RESCAN4(__VA_ARGS__)))
#define GORATH_PP_RESCAN4(...) GORATH_PP_RESCAN1(GORATH_PP_RESCAN1(GORATH_PP_RESCAN1(__VA_ARGS__)))
#define GORATH_PP_RESCAN1(...) __VA_ARGS__

#define GORATH_ENUM_MEMBER(member) (::gorath::enum_detail::Member) member,

// The function that names the members, found by argument-dependent lookup.
#define GORATH_ENUM_DESCRIPTION(Type, ...)                                        \
    const ::gorath::EnumInfo& DescribeEnum(Type) {                                \
        using enum Type;                                                          \
        static const ::gorath::EnumInfo info(                                     \
            #__VA_ARGS__, {GORATH_PP_FOR_EACH(GORATH_ENUM_MEMBER, __VA_ARGS__)}); \
        return info;                                                              \
    }

/// Declares an enumeration class and its members' names, each member written once:
///
///     GORATH_NAMED_ENUM(Lane, Left, Middle, Right);
///     GORATH_NAMED_ENUM_OF(Wire, std::uint8_t, Hello = 1, Bye = 9);
///
/// Stands at namespace scope; inside a class, `GORATH_NAMED_MEMBER_ENUM` does the same.
#define GORATH_NAMED_ENUM(Type, ...) \
    enum class Type { __VA_ARGS__ }; \
    [[maybe_unused]] inline GORATH_ENUM_DESCRIPTION(Type, __VA_ARGS__) static_assert(true)

#define GORATH_NAMED_ENUM_OF(Type, Underlying, ...) \
    enum class Type : Underlying { __VA_ARGS__ };   \
    [[maybe_unused]] inline GORATH_ENUM_DESCRIPTION(Type, __VA_ARGS__) static_assert(true)

#define GORATH_NAMED_MEMBER_ENUM(Type, ...) \
    enum class Type { __VA_ARGS__ };        \
    friend GORATH_ENUM_DESCRIPTION(Type, __VA_ARGS__) static_assert(true)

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
