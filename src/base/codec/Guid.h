#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gorath {

/// A 128-bit identifier; all zero by default.
struct Guid {
    /// In the order of the text form.
    std::array<std::uint8_t, 16> bytes{};

    static const Guid Empty;

    /// Random, from the system's source: it leaves the game's seeded generator alone.
    static Guid NewGuid();
    /// Reads 32 digits, with or without hyphens and braces. `Parse` throws `FormatError`.
    static std::optional<Guid> TryParse(std::string_view text);
    static Guid Parse(std::string_view text);

    /// Lower-case digits in groups of 8-4-4-4-12.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

inline constexpr Guid Guid::Empty{};

}  // namespace gorath
