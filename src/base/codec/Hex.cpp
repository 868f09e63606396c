/*
 * Writes bytes as pairs of hexadecimal digits, high half first, and reads such pairs back in
 * either case.
 */
#include "base/codec/Hex.h"

#include <charconv>

namespace gorath::Hex {
namespace {

std::string Encode(ByteView bytes, std::string_view digits) {
    std::string text;
    for (const unsigned byte : bytes) text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

}  // namespace

std::string Lower(ByteView bytes) {
    return Encode(bytes, "0123456789abcdef");
}

std::string Upper(ByteView bytes) {
    return Encode(bytes, "0123456789ABCDEF");
}

std::optional<Bytes> TryDecode(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // `from_chars` stops at the first character that is no digit: "1g" ends after one, so the
        // pair is refused. Signs fail too, as the target is unsigned.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

}  // namespace gorath::Hex
