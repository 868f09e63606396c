/*
 * Compares names and converts small texts: bracketed properties, sets in parentheses and
 * hexadecimal. Reading properties is a scan over one text, in which the end of each value is the
 * start for the next pair, until no pair is found. No function keeps state between calls.
 */
#include "foundation/text/StringUtility.h"

#include <stdexcept>

#include "base/Log.h"
#include "base/codec/Hex.h"
#include "base/text/Str.h"

namespace gorath::StringUtility {

bool Match(std::string_view str, std::string_view pattern, MatchType matchType, bool ignoreCase) {
    // Both texts are lowered here and the call repeated with the flag off, so the switch only
    // compares exactly.
    if (ignoreCase) return Match(Str::ToLower(str), Str::ToLower(pattern), matchType, false);
    switch (matchType) {
        case MatchType::Is: return str == pattern;
        case MatchType::EndsWith: return str.ends_with(pattern);
        case MatchType::BeginsWith: return str.starts_with(pattern);
        case MatchType::Contains: return Str::Contains(str, pattern);
    }
    return false;
}

int NonEscapedIndexOf(std::string_view text, int startIndex, char ch) {
    const std::size_t index = text.find(ch, startIndex);
    if (index == text.npos || (index > 0 && text[index - 1] == '\\')) return -1;
    return static_cast<int>(index);
}

int GetNextKeyValuePair(std::string_view text, int startIndex, std::string& key,
                        std::string& value) {
    key.clear();
    value.clear();
    const int open = NonEscapedIndexOf(text, startIndex, '[');
    const int close = open < 0 ? -1 : NonEscapedIndexOf(text, open + 1, ']');
    if (close < 0) return -1;

    // The value runs up to the next key or, without one, to the end of the text. From 0, "[a] 1
    // [b] 2" has its brackets at 0, 2 and 6: it gives "a" and "1" and returns 6, where the next
    // call starts.
    const int next = NonEscapedIndexOf(text, close + 1, '[');
    const int end = next < 0 ? static_cast<int>(text.size()) : next;
    key = Str::Trim(text.substr(open + 1, close - open - 1));
    value = Str::Trim(text.substr(close + 1, end - close - 1));
    return end;
}

Properties ParseProperties(std::string_view text) {
    Properties properties;
    std::string key, value;
    // The loop ends because each returned position lies beyond the last closing bracket, and a
    // start at the text's end finds nothing. A repeated key takes the later value.
    for (int at = 0; (at = GetNextKeyValuePair(text, at, key, value)) >= 0;)
        properties[key] = value;
    return properties;
}

std::string FormatProperties(const Properties& props) {
    std::string text;
    for (const auto& [key, value] : props) {
        if (key.empty() || value.empty()) continue;
        if (key.find_first_of("[]") != key.npos) {
            Log::Error("Property data should not contain '[' and ']' characters");
        }
        text += "[" + key + "]\n" + value + "\n\n";
    }
    return text;
}

std::vector<std::vector<std::string>> ParseSets(std::string_view setsString) {
    std::vector<std::string> parts = Str::SplitNonEmpty(setsString, ");(");
    if (parts.empty()) return {};
    // Splitting has consumed the inner parentheses, so only the outermost two are left:
    // "(a;b);(c)" comes as "(a;b" and "c)" and is trimmed to "a;b" and "c".
    if (parts.front().starts_with('(')) parts.front().erase(0, 1);
    if (parts.back().ends_with(')')) parts.back().pop_back();

    std::vector<std::vector<std::string>> sets;
    for (const std::string& part : parts) sets.push_back(Str::Split(part, ";"));
    return sets;
}

std::string ToHexString(ByteView bytes, bool lowerCase) {
    return lowerCase ? Hex::Lower(bytes) : Hex::Upper(bytes);
}

int ParseHexDigit(char c) {
    // The zero in front makes a full pair of the one digit: 'b' is read as "0b" and gives 11.
    return FromHexString(std::string{'0', c}).front();
}

Bytes FromHexString(std::string_view hex) {
    if (std::optional<Bytes> bytes = Hex::TryDecode(hex)) return std::move(*bytes);
    throw std::invalid_argument("Not pairs of hexadecimal digits");
}

}  // namespace gorath::StringUtility
