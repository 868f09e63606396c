/*
 * Trims, cuts, splits, joins, pads and maps the case of UTF-8 text. Trimming and cutting return
 * views into the caller's bytes, while the other results are new strings. Searching compares
 * bytes; padding and case mapping step through whole characters with `Utf8::Next`.
 */
#include "base/text/Str.h"

#include <algorithm>

#include "base/text/Utf8.h"

namespace gorath::Str {
namespace {

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) Utf8::Append(result, map(Utf8::Next(text, at)));
    return result;
}

// The subtraction is unsigned, so the `min` stops a text longer than `width` from wrapping round
// to a huge count.
std::string Padding(std::string_view text, std::size_t width, char fill) {
    return std::string(width - std::min(width, Utf8::Length(text)), fill);
}

}  // namespace

// When nothing is left to keep, the search gives `npos`; the `min` turns it into the size, because
// `substr` throws beyond the end.
std::string_view TrimStart(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

// When nothing is left to keep, `npos + 1` wraps to 0 and the result is empty.
std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::pair<std::string_view, std::string_view> Cut(std::string_view text,
                                                  std::string_view separator) {
    const std::size_t at = text.find(separator);
    if (at == text.npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 for ever without shortening the text, so the text stays
    // one piece.
    while (!separator.empty() && Contains(text, separator)) {
        const auto [piece, rest] = Cut(text, separator);
        pieces.emplace_back(piece);
        text = rest;
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so an empty or repeated piece still gets its
        // separator.
        if (&piece != &pieces.front()) result += separator;
        result += piece;
    }
    return result;
}

// Matches do not overlap: "aaa" with "aa" replaced by "b" gives "ba". An empty `from` changes
// nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, std::size_t width, char fill) {
    return Padding(text, width, fill).append(text);
}

std::string PadRight(std::string_view text, std::size_t width, char fill) {
    return std::string(text) + Padding(text, width, fill);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, Utf8::ToLower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, Utf8::ToUpper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToUpper(a) == ToUpper(b);
}

}  // namespace gorath::Str
