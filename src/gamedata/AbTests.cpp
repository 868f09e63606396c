#include "gamedata/AbTests.h"

#include "base/text/Utf8.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace gorath {

// The service reports on the same groups, so hash and generator must stay exactly as they are.
namespace {

constexpr std::int32_t modulus = std::numeric_limits<std::int32_t>::max();

/// A polynomial hash over the text's UTF-16 code units.
std::int32_t HashOf(std::string_view text) {
    std::uint32_t hash = 0;
    for (const char32_t character : Utf8::Decode(text)) {
        if (character < 0x10000) {
            hash = hash * 31 + character;
        } else {
            hash = hash * 31 + 0xD800 + ((character - 0x10000) >> 10);
            hash = hash * 31 + 0xDC00 + (character & 0x3FF);
        }
    }
    return static_cast<std::int32_t>(hash);
}

std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    const auto difference = static_cast<std::int32_t>(std::int64_t{a} - b);
    return difference < 0 ? difference + modulus : difference;
}

/// The first number of Knuth's subtractive generator.
std::int32_t FirstDraw(std::int32_t seed) {
    std::array<std::int32_t, 56> state{};
    auto previous = static_cast<std::int32_t>(161'803'398 - std::abs(std::int64_t{seed}));
    std::int32_t next = 1;
    state[55] = previous;
    for (std::size_t i = 1; i < 55; ++i) {
        state[21 * i % 55] = next;
        previous = std::exchange(next, Subtract(previous, next));
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (std::size_t i = 1; i < 56; ++i)
            state[i] = Subtract(state[i], state[1 + (i + 30) % 55]);
    }
    return Subtract(state[1], state[32]);
}

}  // namespace

int AbTestLot(std::string_view playerId, std::string_view testName) {
    const std::int32_t draw = FirstDraw(HashOf(std::string(playerId).append(testName)));
    return static_cast<int>(draw * (1.0 / modulus) * 100);
}

}  // namespace gorath
