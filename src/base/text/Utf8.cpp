/*
 * Decodes UTF-8 one character at a time with `Next` and encodes it with `Append`; decoding,
 * validating, measuring and slicing are built on these two. `Next` consumes at least one byte, so
 * loops over it end on malformed input too. Case and letter queries go to the C library with one
 * shared locale.
 */
#include "base/text/Utf8.h"

#include <bit>
#include <clocale>
#include <cwctype>

namespace gorath::Utf8 {
namespace {

// Surrogates, 0xD800 to 0xDFFF, belong to UTF-16 and may not appear in UTF-8.
bool IsScalar(char32_t c) {
    return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF);
}

int EncodedSize(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Stops at the end of the text, so a count of `npos` gives its size.
std::size_t ByteOffset(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    for (; characters > 0 && at < text.size(); --characters) Next(text, at);
    return at;
}

// Opened once, on first use, and kept for the life of the process.
locale_t UnicodeTables() {
    static const locale_t tables = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return tables;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading one bits give the length: none for ASCII, three for 0xE2.
    const int size = std::countl_one(lead);
    if (size == 0) return lead;
    // A lone continuation byte or an impossible lead; just this byte is consumed.
    if (size == 1 || size > 4) return Replacement;

    char32_t character = lead & (0x7Fu >> size);
    for (int i = 1; i < size; ++i) {
        // The byte that breaks the sequence is not consumed: E2 41 reads as `Replacement`, then
        // 'A'.
        if (at == text.size() || (text[at] & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text[at++] & 0x3F);
    }
    // The size check rejects overlong forms, such as C0 80 for zero.
    return IsScalar(character) && EncodedSize(character) == size ? character : Replacement;
}

void Append(std::string& text, char32_t character) {
    if (!IsScalar(character)) character = Replacement;
    const int size = EncodedSize(character);
    // The cast keeps the low byte: for size 3 the marker is 0xE0, and U+20AC becomes E2 82 AC.
    const unsigned marker = size == 1 ? 0 : 0xFF00u >> size;
    text += static_cast<char>(marker | character >> 6 * (size - 1));
    for (int shift = 6 * (size - 2); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) characters += Next(text, at);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

bool IsValid(std::string_view text) {
    // Malformed bytes come back as an encoded `Replacement` and so differ from the input; a
    // genuine U+FFFD survives.
    return Encode(Decode(text)) == text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); ++length) Next(text, at);
    return length;
}

std::string_view Substring(std::string_view text, std::size_t first, std::size_t count) {
    text.remove_prefix(ByteOffset(text, first));
    return text.substr(0, ByteOffset(text, count));
}

char32_t ToLower(char32_t character) {
    return towlower_l(character, UnicodeTables());
}

char32_t ToUpper(char32_t character) {
    return towupper_l(character, UnicodeTables());
}

bool IsLetterOrDigit(char32_t character) {
    return iswalnum_l(character, UnicodeTables()) != 0;
}

}  // namespace gorath::Utf8
