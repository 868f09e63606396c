#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Between UTF-8 bytes and characters. Malformed input never fails: it reads as `Replacement`.
namespace gorath::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// The character that starts at byte `at`, which must lie in the text and is moved past it.
char32_t Next(std::string_view text, std::size_t& at);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
bool IsValid(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

/// Lengths and positions count characters; a range that passes the end is cut short.
std::size_t Length(std::string_view text);
std::string_view Substring(std::string_view text, std::size_t first,
                           std::size_t count = std::string_view::npos);

/// By Unicode's one-to-one mappings, whatever the user's locale.
char32_t ToLower(char32_t character);
char32_t ToUpper(char32_t character);
bool IsLetterOrDigit(char32_t character);

}  // namespace gorath::Utf8
