#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/time/TimeSpan.h"

namespace gorath {

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of calendar and clock in ticks of 100 ns since 0001-01-01, up to the year 9999.
/// Comparison and subtraction ignore the kind. Arithmetic stops at the ends of the range.
class DateTime {
public:
    static const DateTime MinValue, MaxValue, UnixEpoch;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : count(ticks < 0          ? 0
                : ticks > MaxTicks ? MaxTicks
                                   : ticks),
          zone(kind) {}
    /// Throws `std::out_of_range` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    /// Replaces the source of `UtcNow` for all threads; an empty function restores the system's.
    static void SetClock(std::function<DateTime()> utcClock);

    constexpr std::int64_t ticks() const { return count; }
    constexpr DateTimeKind kind() const { return zone; }
    int year() const;
    int month() const;
    int day() const;
    constexpr int hour() const { return timeOfDay().hours(); }
    constexpr int minute() const { return timeOfDay().minutes(); }
    constexpr int second() const { return timeOfDay().seconds(); }
    constexpr int millisecond() const { return timeOfDay().milliseconds(); }
    constexpr DayOfWeek dayOfWeek() const { return DayOfWeek((TimeSpan(count).days() + 1) % 7); }
    constexpr TimeSpan timeOfDay() const { return TimeSpan(count % TimeSpan::TicksPerDay); }
    /// The start of the day.
    DateTime date() const { return *this - timeOfDay(); }

    DateTime AddMilliseconds(double value) const {
        return *this + TimeSpan::FromMilliseconds(value);
    }
    DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
    DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
    DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
    DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// The same reading with another kind; nothing is converted.
    constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(count, kind); }
    /// An unspecified time counts as local.
    DateTime ToUniversalTime() const;
    /// An unspecified time counts as UTC.
    DateTime ToLocalTime() const;
    /// How far the local zone is ahead of UTC at this time, which is local unless marked UTC.
    TimeSpan localUtcOffset() const;

    /// Patterns are made of yyyy yy, MMM MM M, ddd dd d, HH H, mm, ss, f (a decimal), F (a decimal
    /// if needed), K (the zone) and literal text, which may be 'quoted'. Short forms: none for
    /// "MM/dd/yyyy HH:mm:ss", "O" for round-trip ISO 8601, "s" for sortable, "R" for RFC 1123.
    std::string ToString(std::string_view pattern = {}) const;
    /// Reads ISO 8601, RFC 1123 and "MM/dd/yyyy HH:mm:ss". The result is UTC after "Z" or "GMT",
    /// converted to local after an offset, and otherwise unspecified.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// As `TryParse`, but the result is always UTC, and a text without a zone counts as UTC.
    static std::optional<DateTime> TryParseUtc(std::string_view text);
    /// As `TryParse`, but throws `FormatError`.
    static DateTime Parse(std::string_view text);

    constexpr bool operator==(DateTime other) const { return count == other.count; }
    constexpr auto operator<=>(DateTime other) const { return count <=> other.count; }
    DateTime operator+(TimeSpan span) const {
        return DateTime((TimeSpan(count) + span).ticks(), zone);
    }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(count - other.count); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    std::int64_t count = 0;
    DateTimeKind zone = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{719'162 * TimeSpan::TicksPerDay, DateTimeKind::Utc};

}  // namespace gorath
