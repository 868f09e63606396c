// Writing and reading dates.

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "base/FormatError.h"
#include "base/text/Format.h"
#include "base/text/Scanner.h"
#include "base/time/DateTime.h"
#include "base/time/DateTimeOffset.h"

namespace gorath {
namespace {

constexpr std::array dayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array monthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array longDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
constexpr std::array longMonthNames{"January",   "February", "March",    "April",
                                    "May",       "June",     "July",     "August",
                                    "September", "October",  "November", "December"};

// A short form must be the whole pattern: "s" alone is the sortable form, but "ss" is the seconds.
// Other patterns pass through unchanged.
std::string_view Expand(std::string_view pattern) {
    if (pattern.empty() || pattern == "G") return "MM/dd/yyyy HH:mm:ss";
    if (pattern == "O" || pattern == "o") return "yyyy-MM-ddTHH:mm:ss.fffffffK";
    if (pattern == "R" || pattern == "r") return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    if (pattern == "s") return "yyyy-MM-ddTHH:mm:ss";
    // The long date and the long time.
    if (pattern == "D") return "dddd, dd MMMM yyyy";
    if (pattern == "T") return "HH:mm:ss";
    return pattern;
}

/// "+05:30", "-03:00".
std::string OffsetText(TimeSpan offset) {
    // The sign is taken off first, so that the first five characters are just hours and minutes.
    const bool behind = offset < TimeSpan::Zero;
    return (behind ? "-" : "+") + (behind ? -offset : offset).ToString().substr(0, 5);
}

// An unspecified time writes no zone, and so reads back as unspecified.
std::string ZoneText(DateTime time) {
    if (time.kind() != DateTimeKind::Local) return time.kind() == DateTimeKind::Utc ? "Z" : "";
    return OffsetText(time.localUtcOffset());
}

/// Appends what a run of one pattern letter stands for.
void AppendField(std::string& text, DateTime time, char letter, std::size_t run) {
    // Pads but never cuts: hour 9 is "9" for "H" and "09" for "HH", while hour 14 is "14" for
    // both.
    const auto padded = [run](int value) { return Str::PadLeft(ToText(value), run, '0'); };
    const auto decimals = [&] {
        // Takes the ticks within the second as seven digits and cuts them without rounding:
        // 2'500'000 ticks give "250" for "fff". A longer run still gives seven.
        return ToText(time.ticks() % TimeSpan::TicksPerSecond, "D7").substr(0, run);
    };
    switch (letter) {
        // 2017 is "17" for "yy" and "2017" for "yyyy".
        case 'y': text += padded(run <= 2 ? time.year() % 100 : time.year()); break;
        case 'M':
            if (run > 3) {
                text += longMonthNames.at(std::size_t(time.month() - 1));
            } else {
                text +=
                    run > 2 ? monthNames.at(std::size_t(time.month() - 1)) : padded(time.month());
            }
            break;
        case 'd':
            if (run > 3) {
                text += longDayNames.at(std::size_t(time.dayOfWeek()));
            } else {
                text += run > 2 ? dayNames.at(std::size_t(time.dayOfWeek())) : padded(time.day());
            }
            break;
        case 'H': text += padded(time.hour()); break;
        case 'm': text += padded(time.minute()); break;
        case 's': text += padded(time.second()); break;
        case 'f': text += decimals(); break;
        case 'F':
            text += Str::TrimEnd(decimals(), "0");
            // On a whole second no decimals remain, so the point that the pattern wrote before
            // them goes too.
            if (text.ends_with('.')) text.pop_back();
            break;
        case 'K': text += ZoneText(time); break;
        // Other characters stand for themselves, as often as they were repeated.
        default: text.append(run, letter);
    }
}

/// Reads one date, its optional time and its optional zone.
class DateReader {
public:
    explicit DateReader(std::string_view text) : scanner(text) {}

    /// Throws `std::out_of_range` for anything but one whole, existing date.
    DateTime Read() {
        // The parts are read in text order, each continuing where the scanner stopped. A missing
        // time adds zero, which leaves midnight.
        const DateTime date = ReadDate();
        Take("T");
        const DateTime time = date + ReadTime();
        const DateTime zoned = ReadZone(time);
        scanner.SkipSpace();
        Require(scanner.atEnd());
        return zoned;
    }

    // Set for a numeric offset but not for "Z" or "GMT", which is how `TryParse` knows when to
    // convert to local time.
    bool hadOffset = false;
    /// How far ahead of UTC the text's zone is; zero without one.
    TimeSpan offset;

private:
    // Throws the same type as the `DateTime` constructor, so `TryRead` handles malformed text and
    // impossible dates alike.
    static void Require(bool condition) {
        if (!condition) throw std::out_of_range("Not a date");
    }

    bool Take(std::string_view expected) {
        scanner.SkipSpace();
        return scanner.Take(expected);
    }

    // Having no digits fails like a number above `most`. The digit limit lets "0530" be read as 05
    // and then 30.
    int Number(std::size_t mostDigits, int most = 9999) {
        scanner.SkipSpace();
        const std::optional<int> number = scanner.Number(mostDigits);
        Require(number && *number <= most);
        return *number;
    }

    /// The position of the name that comes next, counting from 1; 0 for none.
    int Name(std::span<const char* const> names) {
        // The search also consumes: `Take` moves the scanner past the name that matches, and the
        // search stops there.
        const auto found =
            std::ranges::find_if(names, [this](const char* name) { return Take(name); });
        return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
    }

    DateTime ReadDate() {
        // The day name is optional and is not compared with the date.
        if (Name(dayNames) != 0) Take(",");
        const int first = Number(4);
        // The separator decides what the first number was: the year before "-", the month before
        // "/", and otherwise the day, as in "01 Mar 2017".
        if (Take("-")) {
            const int month = Number(2);
            Require(Take("-"));
            return {first, month, Number(2)};
        }
        if (Take("/")) {
            const int day = Number(2);
            Require(Take("/"));
            return {Number(4), first, day};
        }
        // Read in its own statement because the name precedes the year in the text. Without a name
        // it is 0, which the constructor rejects.
        const int month = Name(monthNames);
        return {Number(4), month, first};
    }

    TimeSpan ReadTime() {
        scanner.SkipSpace();
        // Asks the scanner directly, because here a missing number means that there is no time and
        // is no error.
        const std::optional<int> hour = scanner.Number(2);
        if (!hour) return {};
        Require(*hour <= 23 && Take(":"));
        const int minute = Number(2, 59);
        const int second = Take(":") ? Number(2, 59) : 0;
        // The decimals are read without a limit, so none are left over to fail the check for the
        // end.
        return TimeSpan(*hour, minute, second) +
               TimeSpan::FromSecondDecimals(Take(".") ? scanner.Digits() : "");
    }

    DateTime ReadZone(DateTime time) {
        if (Take("Z") || Take("GMT")) return time.WithKind(DateTimeKind::Utc);
        const int sign = Take("+") ? 1 : Take("-") ? -1 : 0;
        if (sign == 0) return time;
        const int hours = Number(2, 14);
        Take(":");
        // The colon and the minutes are optional: "+05:30", "+0530" and "+05" are all read.
        const int minutes = scanner.atEnd() ? 0 : Number(2, 59);
        hadOffset = true;
        // Both parts carry the sign: "-03:30" is -3 hours and -30 minutes.
        offset = TimeSpan(sign * hours, sign * minutes, 0);
        // A zone ahead of UTC has the later clock, so the offset is subtracted: 12:00+05:30 is
        // 06:30 UTC.
        return time.WithKind(DateTimeKind::Utc) - offset;
    }

    Scanner scanner;
};

// Takes the reader by reference, so that callers can look at its offset afterwards.
std::optional<DateTime> TryRead(DateReader& reader) {
    try {
        return reader.Read();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (pattern = Expand(pattern); !pattern.empty();) {
        if (pattern.front() == '\'') {
            // Without a closing quote, `Cut` returns all that remains, which is then copied as
            // literal text.
            const auto [quoted, rest] = Str::Cut(pattern.substr(1), "'");
            text += quoted;
            pattern = rest;
        } else {
            // Groups equal characters: "yyyy-MM" is handled as "yyyy", "-" and "MM". The `min`
            // covers a run that reaches the end of the pattern.
            const std::size_t run =
                std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
            AppendField(text, *this, pattern.front(), run);
            pattern.remove_prefix(run);
        }
    }
    return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    DateReader reader(text);
    const std::optional<DateTime> time = TryRead(reader);
    return time && reader.hadOffset ? time->ToLocalTime() : time;
}

std::optional<DateTime> DateTime::TryParseUtc(std::string_view text) {
    DateReader reader(text);
    const std::optional<DateTime> time = TryRead(reader);
    // After a zone the reading is already UTC, so setting the kind only changes texts without one.
    return time ? time->WithKind(DateTimeKind::Utc) : time;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const std::optional<DateTime> time = TryParse(text)) return *time;
    throw FormatError(Format("\"{0}\" is not a date", text));
}

std::string DateTimeOffset::ToString() const {
    // Spells out the round-trip form without its K, which would write nothing for a clock of
    // unspecified kind.
    return clock.ToString("yyyy-MM-ddTHH:mm:ss.fffffff") + OffsetText(zoneOffset);
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text) {
    DateReader reader(text);
    const std::optional<DateTime> time = TryRead(reader);
    if (!time) return std::nullopt;
    // `Read` has subtracted the offset; adding it back restores the clock as written, so 06:30 UTC
    // at +05:30 is 12:00 again.
    return DateTimeOffset(*time + reader.offset, reader.offset);
}

}  // namespace gorath
