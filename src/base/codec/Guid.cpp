/*
 * Makes, reads and writes GUIDs, leaving the digits to `Hex` and handling only hyphens, braces and
 * the fixed version bits here.
 */
#include "base/codec/Guid.h"

#include <algorithm>
#include <random>

#include "base/FormatError.h"
#include "base/codec/Hex.h"
#include "base/text/Str.h"

namespace gorath {
namespace {

// Positions in the finished text, in ascending order. `ToString` relies on that: each insertion
// shifts the digits after it, so the next place is right only once the earlier hyphens are in.
constexpr std::size_t hyphenPlaces[] = {8, 13, 18, 23};

}  // namespace

Guid Guid::NewGuid() {
    thread_local std::random_device source;
    Guid guid;
    for (std::uint8_t& byte : guid.bytes) byte = static_cast<std::uint8_t>(source());
    // These bits overwrite random ones, so they must be set after the loop. For example, 0xF3 in
    // byte 8 becomes 0xB3.
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;  // Version 4.
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;  // The RFC 4122 variant.
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    text = Str::Trim(text);
    if (text.starts_with('{') && text.ends_with('}')) text = text.substr(1, text.size() - 2);
    const bool grouped =
        text.size() == 36 &&
        std::ranges::all_of(hyphenPlaces, [&](std::size_t at) { return text[at] == '-'; });
    // A hyphen beyond the four expected leaves fewer than 32 digits, which the size check below
    // turns down.
    const auto decoded = Hex::TryDecode(grouped ? Str::Replace(text, "-", "") : text);

    Guid guid;
    if (!decoded || decoded->size() != guid.bytes.size()) return std::nullopt;
    std::ranges::copy(*decoded, guid.bytes.begin());
    return guid;
}

Guid Guid::Parse(std::string_view text) {
    if (const std::optional<Guid> guid = TryParse(text)) return *guid;
    throw FormatError('"' + std::string(text) + "\" is not a GUID");
}

std::string Guid::ToString() const {
    std::string text = Hex::Lower(bytes);
    for (const std::size_t at : hyphenPlaces) text.insert(at, 1, '-');
    return text;
}

}  // namespace gorath
