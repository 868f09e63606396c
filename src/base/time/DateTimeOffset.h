#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "base/time/DateTime.h"
#include "base/time/TimeSpan.h"

namespace gorath {

/// A reading of calendar and clock together with how far its zone was ahead of UTC. Comparison is
/// of the moments, whatever their offsets.
class DateTimeOffset {
public:
    constexpr DateTimeOffset() = default;
    /// `clock` read in a zone `offset` ahead of UTC; the kind of `clock` is not looked at.
    constexpr DateTimeOffset(DateTime clock, TimeSpan offset)
        : clock(clock.WithKind(DateTimeKind::Unspecified)), zoneOffset(offset) {}

    /// The clock reading, of unspecified kind.
    constexpr DateTime dateTime() const { return clock; }
    constexpr TimeSpan offset() const { return zoneOffset; }
    DateTime utcDateTime() const { return (clock - zoneOffset).WithKind(DateTimeKind::Utc); }
    /// The same moment at offset zero.
    DateTimeOffset ToUniversalTime() const { return {utcDateTime(), TimeSpan::Zero}; }

    /// Round-trip ISO 8601 with seven decimals and the offset: "2017-03-01T12:00:00.0000000+00:00".
    std::string ToString() const;
    /// Reads what `DateTime::TryParse` reads. The offset of the text is kept; "Z" and "GMT" are
    /// offset zero, and so is a text without a zone, which counts as UTC.
    static std::optional<DateTimeOffset> TryParse(std::string_view text);

    bool operator==(const DateTimeOffset& other) const {
        return utcDateTime() == other.utcDateTime();
    }
    auto operator<=>(const DateTimeOffset& other) const {
        return utcDateTime() <=> other.utcDateTime();
    }

private:
    DateTime clock;
    TimeSpan zoneOffset;
};

}  // namespace gorath
