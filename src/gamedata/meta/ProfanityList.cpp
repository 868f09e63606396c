#include "gamedata/meta/ProfanityList.h"

#include "base/text/Utf8.h"

#include <algorithm>
#include <utility>

namespace gorath {

void ProfanityList::Describe(Fields<ProfanityList>& fields) {
    fields.Add("List", &ProfanityList::List);
}

std::vector<std::string> ProfanityList::GetOptimizedList(const std::vector<std::string>& strings,
                                                         int maxLength) {
    const auto first = std::ranges::find_if(strings, [&](const std::string& word) {
        return std::cmp_less_equal(Utf8::Length(word), maxLength);
    });
    return {first == strings.end() ? strings.begin() : first, strings.end()};
}

}  // namespace gorath
