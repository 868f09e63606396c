/*
 * Keeps an enumeration's members as two parallel lists, so that a position found in one gives the
 * partner in the other. The constructor cuts the names out of the enumeration's source text. They
 * remain views into that text, which therefore has to outlive the object.
 */
#include "base/reflect/Enum.h"

#include <strings.h>

#include <algorithm>

namespace gorath {

std::string_view EnumInfo::NameOf(std::int64_t value) const {
    const auto found = std::ranges::find(values, value);
    // When several members share a value, the first one listed gives the name.
    return found == values.end() ? std::string_view() : names[found - values.begin()];
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view name) const {
    auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        found = std::ranges::find_if(names, [&](std::string_view known) {
            return known.size() == name.size() &&
                   strncasecmp(known.data(), name.data(), name.size()) == 0;
        });
    }
    if (found == names.end()) return std::nullopt;
    return values[found - names.begin()];
}

EnumInfo::EnumInfo(std::string_view members, std::initializer_list<enum_detail::Member> values) {
    constexpr std::string_view blanks = " \t\n";
    while (!members.empty()) {
        const auto comma = members.find(',');
        std::string_view member = members.substr(0, comma);
        members = comma == std::string_view::npos ? std::string_view() : members.substr(comma + 1);
        // `Hello = 1, Bye = 9` gives `Hello ` and ` Bye ` here; the blanks go below.
        member = member.substr(0, member.find('='));
        const auto first = member.find_first_not_of(blanks);
        // A blank piece has no value, so keeping it would shift the later names.
        if (first == std::string_view::npos) continue;
        names.push_back(member.substr(first, member.find_last_not_of(blanks) + 1 - first));
    }
    for (const enum_detail::Member member : values) this->values.push_back(member.value);
}

}  // namespace gorath
