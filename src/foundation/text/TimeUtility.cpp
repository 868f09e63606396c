/*
 * Converts dates to and from Unix seconds and the texts for files and servers. The writers go to
 * universal time first, so a local time and its UTC equal give the same result. The parsers accept
 * only the exact form and otherwise return nothing.
 */
#include "foundation/text/TimeUtility.h"

#include "base/text/Format.h"

namespace gorath::TimeUtility {
namespace {

constexpr std::string_view sortablePattern = "yyyyMMddHHmmssfffffff";

}  // namespace

std::int64_t ToUnixTime(DateTime time) {
    // Integer division drops the fraction toward zero: 1.9 seconds after the epoch give 1, and 1.9
    // before it give -1.
    return (time.ToUniversalTime() - epoch).ticks() / TimeSpan::TicksPerSecond;
}

DateTime FromUnixTime(std::int64_t unixtime) {
    return epoch.AddSeconds(static_cast<double>(unixtime));
}

std::string ToJSON(DateTime value) {
    return value.ToUniversalTime().ToString("O");
}

std::string ToSortableNumber(DateTime value) {
    return value.ToUniversalTime().ToString(sortablePattern);
}

std::optional<DateTime> TryParseSortableNumber(std::string_view str) {
    // The exact length of 21 keeps every `substr` below in range, and the digit test keeps out
    // signs and blanks.
    if (str.size() != sortablePattern.size() || str.find_first_not_of("0123456789") != str.npos) {
        return std::nullopt;
    }
    // "201803011200000000000" is handed on as "2018-03-01T12:00:00.0000000Z".
    return DateTime::TryParseUtc(Format("{0}-{1}-{2}T{3}:{4}:{5}.{6}Z", str.substr(0, 4),
                                        str.substr(4, 2), str.substr(6, 2), str.substr(8, 2),
                                        str.substr(10, 2), str.substr(12, 2), str.substr(14)));
}

std::string ToRFC1123(DateTime value) {
    return value.ToUniversalTime().ToString("R");
}

std::optional<DateTime> TryParseRFC1123(std::string_view str) {
    // The parser knows other forms too; only this one writes back as it was read.
    const std::optional<DateTime> time = DateTime::TryParseUtc(str);
    return time && ToRFC1123(*time) == str ? time : std::nullopt;
}

std::int64_t RFC1123StringToUnixTime(std::string_view str) {
    // The epoch itself also gives 0, so the result alone does not tell a failure from that date.
    return ToUnixTime(TryParseRFC1123(str).value_or(epoch));
}

TimeSpan GetCurrentTimeZoneUTCOffset(DateTime time) {
    return time.localUtcOffset();
}

}  // namespace gorath::TimeUtility
