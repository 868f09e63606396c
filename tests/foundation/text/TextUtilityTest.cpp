/*
 * Pins down the text forms that the string and time helpers read and write, mostly by turning a
 * value into text and back. Malformed input is tried too, and the way it is refused differs: an
 * empty result, an exception, an empty optional or 0.
 */
#include <gmock/gmock.h>

#include "foundation/text/StringUtility.h"
#include "foundation/text/TimeUtility.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(StringUtilityTest, Properties) {
    using namespace StringUtility;
    // The second [a] replaces the first one's value, names and values lose the spaces around them,
    // and a bracket behind a backslash does not open a new name.
    const Properties properties = ParseProperties("[a] 1 [ b ] 2 [a] x\\[y");
    EXPECT_THAT(properties, ElementsAre(Pair("a", "x\\[y"), Pair("b", "2")));
    EXPECT_EQ(FormatProperties(properties), "[a]\nx\\[y\n\n[b]\n2\n\n");
    EXPECT_THAT(ParseProperties("no [brackets"), IsEmpty());
}

TEST(StringUtilityTest, SetsAndHexadecimal) {
    using namespace StringUtility;
    EXPECT_THAT(ParseSets("(a;;b);(c)"), ElementsAre(ElementsAre("a", "", "b"), ElementsAre("c")));
    EXPECT_THAT(ParseSets(""), IsEmpty());
    EXPECT_EQ(ToHexString(FromHexString("0fa0")), "0FA0");
    // Three digits leave half a byte over.
    EXPECT_THROW(FromHexString("0fa"), std::invalid_argument);
    EXPECT_THROW(ParseHexDigit('g'), std::invalid_argument);
}

TEST(TimeUtilityTest, EachFormReadsBackAndNoOtherIsTaken) {
    using namespace TimeUtility;
    const DateTime noon = FromUnixTime(1519905600);
    // A TimeSpan counts ticks of 100 nanoseconds, so this is 0.9000001 seconds. Unix time drops
    // it, while the sortable number keeps it as its last seven digits: 20180301120000, then
    // 9000001.
    const DateTime later = noon + TimeSpan(9'000'001);
    EXPECT_EQ(ToUnixTime(later), 1519905600);
    EXPECT_EQ(ToJSON(noon), "2018-03-01T12:00:00.0000000Z");
    EXPECT_EQ(ToSortableNumber(later), "201803011200009000001");
    EXPECT_EQ(TryParseSortableNumber("201803011200009000001"), later);
    // The same digits with 13 as the month.
    EXPECT_EQ(TryParseSortableNumber("201813011200009000001"), std::nullopt);
    EXPECT_EQ(RFC1123StringToUnixTime("Thu, 01 Mar 2018 12:00:00 GMT"), 1519905600);
    // A date in another form gives 0, not an exception.
    EXPECT_EQ(RFC1123StringToUnixTime(ToJSON(noon)), 0);
}

}  // namespace
}  // namespace gorath
