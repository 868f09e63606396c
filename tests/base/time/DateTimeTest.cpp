/*
 * Checks calendar arithmetic, zone conversion, and the writing and reading of dates and time
 * spans. The date tests run under a fixture that sets a fixed zone through TZ, so local results do
 * not depend on the machine. Most cases are measured against one shared UTC instant, and time
 * spans need no zone.
 */
#include "base/time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace gorath {
namespace {

/// Three and a half hours behind UTC, and an hour less in summer.
class DateTimeTest : public testing::Test {
    void SetUp() override {
        // POSIX counts offsets westward, so 3:30 means behind UTC. Summer time runs from the
        // second Sunday of March to the first Sunday of November.
        setenv("TZ", "NST3:30NDT,M3.2.0,M11.1.0", 1);
        // The C library takes up the changed variable here; TearDown does the same after removing
        // it.
        tzset();
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
};

const DateTime noon(2018, 3, 1, 12, 0, 0, DateTimeKind::Utc);

TEST_F(DateTimeTest, KeepsTheCalendarAndItsRange) {
    EXPECT_EQ(DateTime::MaxValue.ToString("O"), "9999-12-31T23:59:59.9999999");
    // Arithmetic past either end of the range stops at that end and does not throw, unlike the
    // constructor below, which refuses an impossible date.
    EXPECT_EQ(DateTime::MinValue.AddDays(-1).ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(noon + TimeSpan::MaxValue, DateTime::MaxValue);
    // February 2020 has no 31st, so the day is cut to the last of the month.
    EXPECT_EQ(DateTime(2020, 1, 31).AddMonths(1), DateTime(2020, 2, 29));
    EXPECT_EQ(noon.ToString("R"), "Thu, 01 Mar 2018 12:00:00 GMT");
    // Seven f's count steps of 100 ns, so 5 ms is written as 0050000.
    EXPECT_EQ(noon.AddMilliseconds(5).ToString("yyyyMMddHHmmssfffffff"), "201803011200000050000");
    // A century is a leap year only if 400 divides it.
    EXPECT_THROW(DateTime(2100, 2, 29), std::out_of_range);
}

TEST_F(DateTimeTest, ConvertsBetweenZones) {
    EXPECT_EQ(noon.ToLocalTime().ToString("O"), "2018-03-01T08:30:00.0000000-03:30");
    // 11 March 2018 is the day the clocks change, at 02:00. Half past three is already summer
    // time, 2:30 behind UTC, hence 06:00.
    EXPECT_EQ(DateTime(2018, 3, 11, 3, 30).ToUniversalTime().ToString("HH:mmK"), "06:00Z");
    // The smallest date stays as it is, where adding the offset would make it 03:30.
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);
}

TEST_F(DateTimeTest, ParsesWhatItWritesAndNothingImpossible) {
    // Texts without a zone are taken as UTC here, and 13:30 at +01:30 is noon as well.
    for (const char* text :
         {"2018-03-01T12:00:00.0000000Z", " 2018-03-01  12:00 ", "2018-03-01T13:30:00+01:30",
          "Thu, 01 Mar 2018 12:00:00 GMT", "03/01/2018 12:00:00"}) {
        EXPECT_EQ(DateTime::TryParseUtc(text), noon) << text;
    }
    // Plain Parse turns a text with an offset into local time.
    EXPECT_EQ(DateTime::Parse("2018-03-01T12:00:00+00:00").ToString("HH:mmK"), "08:30-03:30");
    EXPECT_EQ(DateTime::Parse("2018-03-01").kind(), DateTimeKind::Unspecified);
    for (const char* bad :
         {"", "12", "2018-02-30", "0000-01-01", "2018-03-01T24:00", "2018-03-01T12:00Zx"})
        EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
}

TEST(TimeSpan, SurvivesItsText) {
    const TimeSpan span = -(TimeSpan(1, 2, 3, 4) + TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(span.ToString(), "-1.02:03:04.5000000");
    for (const TimeSpan each : {span, TimeSpan::Zero, TimeSpan::MinValue, TimeSpan::MaxValue})
        EXPECT_EQ(TimeSpan::TryParse(each.ToString()), each);
    // Hours stop at 23, and days are set off by a dot, so neither 25:00 nor four parts joined by
    // colons will do.
    for (const char* bad : {"", "1.", "25:00", "1:2:3:4"})
        EXPECT_FALSE(TimeSpan::TryParse(bad)) << bad;
}

}  // namespace
}  // namespace gorath
