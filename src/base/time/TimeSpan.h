/*
 * Wraps a single signed tick count, so copies are cheap and comparing two spans compares two
 * integers. The factories take fractional units and funnel down to FromMilliseconds, which rounds
 * and saturates. The component getters split the count into whole parts, while the total getters
 * give the entire span in one unit.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace gorath {

/// A signed length of time in ticks of 100 ns. Arithmetic saturates instead of overflowing.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    // Each constant builds on the one before, ending at 864,000,000,000 ticks in a day.
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;
    // Declared here but defined below the class, because a constexpr object of a class needs the
    // complete type.
    static const TimeSpan Zero, MinValue, MaxValue;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare number is never taken for a span without its unit being considered.
    constexpr explicit TimeSpan(std::int64_t ticks) : count(ticks) {}
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds);

    /// Each rounds to a whole millisecond.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    // FromMinutes(1.5) passes 90 seconds on, then 90,000 ms, and ends as 900,000,000 ticks.
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr std::int64_t ticks() const { return count; }
    /// The components, each with the sign of the whole.
    constexpr int days() const { return static_cast<int>(count / TicksPerDay); }
    // Division and remainder both truncate toward zero, so minus 90 minutes gives hours -1 and
    // minutes -30.
    constexpr int hours() const { return static_cast<int>(count / TicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(count / TicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(count / TicksPerSecond % 60); }
    constexpr int milliseconds() const {
        return static_cast<int>(count / TicksPerMillisecond % 1000);
    }

    // The cast comes before the division to keep the fraction: 36 hours give 1.5 here, but 1 from
    // days(). Counts beyond 2^53 ticks may lose their lowest ticks in a double.
    constexpr double totalDays() const { return static_cast<double>(count) / TicksPerDay; }
    constexpr double totalHours() const { return static_cast<double>(count) / TicksPerHour; }
    constexpr double totalMinutes() const { return static_cast<double>(count) / TicksPerMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(count) / TicksPerSecond; }
    constexpr double totalMilliseconds() const {
        return static_cast<double>(count) / TicksPerMillisecond;
    }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;
    /// Reads that form; the seconds may be left out, and a lone number counts days.
    static std::optional<TimeSpan> TryParse(std::string_view text);
    /// The ticks in the digits that follow the point of a number of seconds.
    static TimeSpan FromSecondDecimals(std::string_view digits);

    // The defaulted comparison also supplies equality; both look at the tick count alone.
    constexpr auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // Goes through the saturating subtraction, because MinValue has no positive counterpart in 64
    // bits; its negation is MaxValue.
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    std::int64_t count = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{};
// The limits span the full 64-bit range, about 10.7 million days either way, so the day count
// still fits an int.
inline constexpr TimeSpan TimeSpan::MinValue{std::numeric_limits<std::int64_t>::min()};
inline constexpr TimeSpan TimeSpan::MaxValue{std::numeric_limits<std::int64_t>::max()};

}  // namespace gorath
