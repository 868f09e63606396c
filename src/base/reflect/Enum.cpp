#include "base/reflect/Enum.h"

#include <strings.h>

#include <algorithm>

namespace gorath {

std::string_view EnumInfo::NameOf(std::int64_t value) const {
    const auto found = std::ranges::find(values, value);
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

void EnumInfo::AddValue(std::int64_t value) {
    values.push_back(value);
}

void EnumInfo::SplitNames(std::string_view list) {
    constexpr std::string_view separators = ", ";
    for (auto start = list.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = list.find_first_of(separators, start);
        names.push_back(list.substr(start, end - start));
        start = list.find_first_not_of(separators, end);
    }
}

}  // namespace gorath
