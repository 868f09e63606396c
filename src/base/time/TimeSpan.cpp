/*
 * Converts, combines, prints and parses lengths of time held as one 64-bit tick count. The
 * component constructor goes through FromSeconds to FromMilliseconds, while sums and differences
 * work on the ticks directly and stop at MinValue or MaxValue. TryParse reads the form that
 * ToString prints.
 */
#include "base/time/TimeSpan.h"

#include <cmath>
#include <cstdlib>

#include "base/math/Math.h"
#include "base/text/Format.h"
#include "base/text/Scanner.h"

namespace gorath {

// The 24.0 makes the whole sum a double, so many days cannot overflow an int. 1 day 2:03:04
// becomes 93784 seconds.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : TimeSpan(FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    std::int64_t ticks = 0;
    // Rounding comes first: 1.5 ms gives 2 ms, or 20,000 ticks. Zero cannot overflow, so the sign
    // picks the limit.
    if (__builtin_mul_overflow(Math::ToLong(std::round(milliseconds)), TicksPerMillisecond,
                               &ticks)) {
        return milliseconds > 0 ? MaxValue : MinValue;
    }
    return TimeSpan(ticks);
}

TimeSpan TimeSpan::FromSecondDecimals(std::string_view digits) {
    // Cut or zero-filled to seven digits, the last worth one tick: "5" becomes 5000000 ticks, half
    // a second, and an eighth digit is dropped.
    return TimeSpan(Parse<int>(Str::PadRight(digits.substr(0, 7), 7, '0')));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only when both signs agree, so the sign of `other` tells which limit was
    // passed.
    if (__builtin_add_overflow(count, other.count, &sum)) return other > Zero ? MaxValue : MinValue;
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t rest = 0;
    // Here the signs must differ, or the left side be zero: zero minus MinValue ends at MaxValue.
    if (__builtin_sub_overflow(count, other.count, &rest))
        return other > Zero ? MinValue : MaxValue;
    return TimeSpan(rest);
}

std::string TimeSpan::ToString() const {
    // The sign is taken from the whole count, since minus half a second has only zeros in its
    // components. Those are printed without their own signs.
    std::string text = count < 0 ? "-" : "";
    if (days() != 0) text += Format("{0}.", std::abs(days()));
    text +=
        Format("{0:00}:{1:00}:{2:00}", std::abs(hours()), std::abs(minutes()), std::abs(seconds()));
    if (count % TicksPerSecond != 0) text += Format(".{0:D7}", std::abs(count % TicksPerSecond));
    return text;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    Scanner scanner(Str::Trim(text));
    const int sign = scanner.Take("-") ? -1 : 1;
    const std::optional<int> first = scanner.Number(8);
    if (!first) return std::nullopt;
    if (scanner.atEnd()) return FromDays(sign * *first);

    // Without a point the first number was the hours: "7:30" is 7 hours 30 minutes, and "1.07:30"
    // is a day more.
    const bool hasDays = scanner.Take(".");
    const auto hours = hasDays ? scanner.Number(2) : first;
    const auto minutes = scanner.Take(":") ? scanner.Number(2) : std::nullopt;
    // Missing seconds count as 0, but a colon with no number after it fails the check below.
    const auto seconds = scanner.Take(":") ? scanner.Number(2) : 0;
    const TimeSpan decimals = FromSecondDecimals(scanner.Take(".") ? scanner.Digits() : "");
    if (!hours || !minutes || !seconds || !scanner.atEnd()) return std::nullopt;
    if (*hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;

    // The constructor rounds to milliseconds, so the decimals are kept apart to save the finer
    // ticks. A minus sign applies to both parts.
    const TimeSpan whole(hasDays ? *first : 0, *hours, *minutes, *seconds);
    return sign > 0 ? whole + decimals : -whole - decimals;
}

}  // namespace gorath
