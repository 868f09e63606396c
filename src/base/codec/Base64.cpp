/*
 * Turns bytes into Base64 and back by shifting them through a small bit buffer, where `bitCount`
 * tells how many low bits are still to be used.
 */
#include "base/codec/Base64.h"

#include "base/text/Str.h"

namespace gorath::Base64 {
namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Encode(ByteView bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = (bits & 0xFF) << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += alphabet[bits >> (bitCount - 6) & 63];
    }
    // Left-over bits are filled up with zeros: the byte 0x4D gives 'T' and leaves 2 bits, which
    // become 'Q', and padding makes it "TQ==".
    if (bitCount > 0) text += alphabet[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

Bytes Decode(std::string_view text) {
    Bytes bytes;
    std::size_t bits = 0;
    int bitCount = 0;
    int padding = 0;
    for (const char c : text) {
        // A digit after a '=' falls through to the error below, so padding can only come last.
        if (const std::size_t digit = alphabet.find(c); digit != alphabet.npos && padding == 0) {
            bits = (bits & 0xFF) << 6 | digit;
            bitCount += 6;
            if (bitCount >= 8) bytes.push_back(static_cast<std::uint8_t>(bits >> (bitCount -= 8)));
        } else if (c == '=' && padding < 2) {
            ++padding;
        } else if (Str::Whitespace.find(c) == Str::Whitespace.npos) {
            throw FormatError("The text is not Base64: it has a stray character");
        }
    }
    // "TQ==" has 12 bits, of which 8 make a byte; the 4 left match two '='. A lone digit leaves 6,
    // which no accepted padding matches.
    if (bitCount != 2 * padding) throw FormatError("The text is not Base64: its length is wrong");
    return bytes;
}

}  // namespace gorath::Base64
