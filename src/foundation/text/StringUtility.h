#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/OrderedMap.h"
#include "base/text/Format.h"

/// Name matching and a few small text formats.
namespace gorath::StringUtility {

enum class MatchType { Is, EndsWith, BeginsWith, Contains };

using Properties = OrderedMap<std::string, std::string>;

bool Match(std::string_view str, std::string_view pattern, MatchType matchType, bool ignoreCase);

/// The first `ch` from `startIndex` on; -1 when there is none or a backslash precedes that one.
int NonEscapedIndexOf(std::string_view text, int startIndex, char ch);

/// Reads the next "[key] value" and returns where the value ended, or -1 when there is no pair.
int GetNextKeyValuePair(std::string_view text, int startIndex, std::string& key,
                        std::string& value);
Properties ParseProperties(std::string_view text);
/// Leaves out entries with an empty key or value.
std::string FormatProperties(const Properties& props);

/// Reads "(a;b);(c)".
std::vector<std::vector<std::string>> ParseSets(std::string_view setsString);

std::string ToHexString(ByteView bytes, bool lowerCase = false);
/// These two throw `std::invalid_argument`.
int ParseHexDigit(char c);
Bytes FromHexString(std::string_view hex);

template <class Range>
std::string ArrayToString(const Range& array) {
    std::string text;
    std::string_view separator;
    for (const auto& element : array) {
        text.append(separator).append(ToText(element));
        separator = ", ";
    }
    return text;
}

}  // namespace gorath::StringUtility
