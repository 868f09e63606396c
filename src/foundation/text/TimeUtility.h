#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/time/DateTime.h"

/// Dates in the forms that files and servers use. Every one of them is in UTC.
namespace gorath::TimeUtility {

inline constexpr DateTime epoch = DateTime::UnixEpoch;

std::int64_t ToUnixTime(DateTime time);
DateTime FromUnixTime(std::int64_t unixtime);

/// "2018-03-01T12:00:00.0000000Z"
std::string ToJSON(DateTime value);

/// "201803011200000000000"
std::string ToSortableNumber(DateTime value);
std::optional<DateTime> TryParseSortableNumber(std::string_view str);

/// "Thu, 01 Mar 2018 12:00:00 GMT"
std::string ToRFC1123(DateTime value);
std::optional<DateTime> TryParseRFC1123(std::string_view str);
/// 0 for a text that is no such date.
std::int64_t RFC1123StringToUnixTime(std::string_view str);

TimeSpan GetCurrentTimeZoneUTCOffset(DateTime time);

}  // namespace gorath::TimeUtility
