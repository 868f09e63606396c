/*
 * Writers append to a `Bytes`; readers take from the front of a view passed by reference, which
 * moves on past what was read. Nothing stored names a field or its type, so reads must repeat the
 * order and integer types of the writes.
 */
#pragma once

// Little-endian integers, and texts behind a length in groups of seven bits.

#include <concepts>
#include <string>
#include <utility>

#include "base/Bytes.h"
#include "base/FormatError.h"

namespace gorath {

inline ByteView TakeBytes(ByteView& input, std::size_t count) {
    // Checked before the view moves, so a failed call leaves `input` as it was.
    if (count > input.size()) throw FormatError("The data ends early");
    return std::exchange(input, input.subspan(count)).first(count);
}

template <std::integral T>
void PutInteger(Bytes& output, T value) {
    for (std::size_t i = 0; i < sizeof value; ++i)
        output.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

template <std::integral T>
T TakeInteger(ByteView& input) {
    std::uint64_t value = 0;
    const ByteView bytes = TakeBytes(input, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= std::uint64_t{bytes[i]} << 8 * i;
    return static_cast<T>(value);
}

inline void PutText(Bytes& output, std::string_view text) {
    std::size_t length = text.size();
    // 300 becomes 0xAC 0x02: its low seven bits with the top bit set, then the rest.
    for (; length >= 0x80; length >>= 7) output.push_back(static_cast<std::uint8_t>(length | 0x80));
    output.push_back(static_cast<std::uint8_t>(length));
    output.insert(output.end(), text.begin(), text.end());
}

inline std::string TakeText(ByteView& input) {
    std::size_t length = 0;
    // Five groups at most; a fifth with its top bit still set is refused.
    for (int shift = 0; shift < 35; shift += 7) {
        const std::size_t byte = TakeBytes(input, 1)[0];
        length |= (byte & 0x7f) << shift;
        if (byte < 0x80) return std::string(AsText(TakeBytes(input, length)));
    }
    throw FormatError("A length is too long");
}

}  // namespace gorath
