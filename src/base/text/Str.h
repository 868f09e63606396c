#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Operations on UTF-8 text. A `string_view` result points into the argument.
namespace gorath::Str {

inline constexpr std::string_view Whitespace = " \t\n\v\f\r";

std::string_view TrimStart(std::string_view text, std::string_view characters = Whitespace);
std::string_view TrimEnd(std::string_view text, std::string_view characters = Whitespace);
std::string_view Trim(std::string_view text, std::string_view characters = Whitespace);
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}
inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

/// What precedes and what follows the first separator; without one, the whole text and nothing.
std::pair<std::string_view, std::string_view> Cut(std::string_view text,
                                                  std::string_view separator);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Widths count characters, not bytes.
std::string PadLeft(std::string_view text, std::size_t width, char fill = ' ');
std::string PadRight(std::string_view text, std::size_t width, char fill = ' ');

/// Case follows `Utf8::ToLower` and `Utf8::ToUpper`.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace gorath::Str
