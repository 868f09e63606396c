/*
 * Converts colours to and from hexadecimal text by way of whole bytes.
 */
#include "base/math/Color.h"

#include <charconv>
#include <cstddef>

namespace gorath {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    // Up to four characters means one digit per channel, more means two; a length that fits
    // neither is rejected.
    const std::size_t width = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * width && text.size() != 4 * width) return std::nullopt;

    int channels[] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / width; ++i) {
        const char* first = text.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so a short read means bad
        // text.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width)
            return std::nullopt;
        // Times 17 repeats a digit: `A` is 10 and gives 170, which is `AA`.
        channels[i] = static_cast<int>(width == 1 ? value * 17 : value);
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const float channel : {r, g, b, a}) {
        // Clamping keeps both table indices below 16; 0.5 rounds to 128, written `80`.
        const auto value = static_cast<std::size_t>(Math::RoundToInt(Math::Clamp01(channel) * 255));
        text += {digits[value / 16], digits[value % 16]};
    }
    return text;
}

}  // namespace gorath
