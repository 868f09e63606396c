/*
 * Converts between tick counts and calendar dates with `std::chrono`, and between UTC and local
 * time with the system's zone rules. Ticks count from year 1 but chrono from 1970, so `SinceEpoch`
 * and `StartOf` shift by `UnixEpoch` in opposite directions.
 */
#include "base/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace gorath {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

// Held while the replaced clock runs, so that function must not call `UtcNow` or `SetClock`
// itself.
std::mutex clockMutex;
std::function<DateTime()> replacedClock;

Ticks SinceEpoch(DateTime time) {
    return Ticks((time - DateTime::UnixEpoch).ticks());
}

// Rounds down, not towards zero: an hour before the epoch belongs to 1969-12-31.
chrono::year_month_day CalendarDate(DateTime time) {
    return chrono::sys_days(chrono::floor<chrono::days>(SinceEpoch(time)));
}

// The result is marked UTC, like `UnixEpoch`; callers set the kind they need.
DateTime StartOf(chrono::year_month_day date) {
    return DateTime::UnixEpoch + TimeSpan(Ticks(chrono::sys_days(date).time_since_epoch()).count());
}

TimeSpan OffsetAt(DateTime utc) {
    const std::time_t seconds = chrono::floor<chrono::seconds>(SinceEpoch(utc)).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    // Whole minutes, as in text: before standard time, zones were off by odd seconds.
    return TimeSpan(local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute);
}

bool Within(int value, int least, int most) {
    return value >= least && value <= most;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind) {
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The ranges are checked as well as `ok()`, because chrono stores days and months in narrow
    // types where a large number may turn into a valid one. `ok()` catches 30 February.
    if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, 31) || !date.ok() ||
        !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
        throw std::out_of_range("No such date or time");
    }
    *this = StartOf(date).WithKind(kind) + TimeSpan(hour, minute, second);
}

DateTime DateTime::UtcNow() {
    const std::lock_guard lock(clockMutex);
    if (replacedClock) return replacedClock().WithKind(DateTimeKind::Utc);
    return UnixEpoch +
           TimeSpan(chrono::floor<Ticks>(chrono::system_clock::now().time_since_epoch()).count());
}

void DateTime::SetClock(std::function<DateTime()> utcClock) {
    const std::lock_guard lock(clockMutex);
    replacedClock = std::move(utcClock);
}

int DateTime::year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::month() const {
    return static_cast<int>(unsigned(CalendarDate(*this).month()));
}

int DateTime::day() const {
    return static_cast<int>(unsigned(CalendarDate(*this).day()));
}

DateTime DateTime::AddMonths(int months) const {
    constexpr int wholeRange = 10'000 * 12;
    // Shifts beyond the whole range end outside it anyway, so the clamp only keeps the chrono
    // arithmetic from overflowing.
    auto date = CalendarDate(*this) + chrono::months(std::clamp(months, -wholeRange, wholeRange));
    // 31 January plus one month is 31 February, which becomes the 28th or 29th.
    if (!date.ok()) date = date.year() / date.month() / chrono::last;
    return StartOf(date).WithKind(zone) + timeOfDay();
}

TimeSpan DateTime::localUtcOffset() const {
    // For a local time the first offset is a guess, which may lie across a change of the clocks.
    return OffsetAt(zone == DateTimeKind::Utc ? *this : *this - OffsetAt(*this));
}

DateTime DateTime::ToUniversalTime() const {
    if (zone == DateTimeKind::Utc) return *this;
    // The least date means "never", and must still mean it afterwards in every zone.
    return (count == 0 ? *this : *this - localUtcOffset()).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (zone == DateTimeKind::Local) return *this;
    // The reading counts as UTC here, so one lookup is enough.
    return (count == 0 ? *this : *this + OffsetAt(*this)).WithKind(DateTimeKind::Local);
}

}  // namespace gorath
