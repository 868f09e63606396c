/*
 * Pins the text layer: filling format patterns, writing numbers, strict parsing, string helpers
 * and UTF-8. Widths and substrings count characters, not bytes, which is why many cases use
 * letters of several bytes. Bad patterns throw, bad input to parsing gives an empty result, and
 * malformed UTF-8 is replaced.
 */
#include <gtest/gtest.h>

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Utf8.h"

namespace gorath {
namespace {

GORATH_NAMED_ENUM(Coin, Gold, Token);

TEST(Format, FillsPlaces) {
    // Doubled braces stand for one, so the third group is a brace, the value of place 1, and a
    // brace. Coin{7} has no name and prints its number.
    EXPECT_EQ(Format("{1} {0} {{{1}}} {2} {3}", "a", true, Coin::Token, Coin{7}),
              "True a {True} Token 7");
    // A positive width pads on the left and a negative one on the right. The accented letter takes
    // two bytes but fills one column.
    EXPECT_EQ(Format("[{0,3}|{0,-3}|{1,5:F1}]", "é", 2), "[  é|é  |  2.0]");
    // The part after the semicolon serves negative numbers and brings its own sign. A uint8_t must
    // print as a number, not as a character.
    EXPECT_EQ(Format("{0:+00;-00}:{1:00} {2:x2}", -3, 30, std::uint8_t{10}), "-03:30 0a");
    for (const char* bad : {"{1}", "{0", "}", "{}", "{-1}", "{0,x}", "{0:Q}"})
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(Format, WritesNumbers) {
    // 2.675 is stored slightly below its written value, so 2.68 needs rounding by decimal digits.
    // Halves go away from zero here: 0.5 gives 1 and -5.5 gives -06. A negative number that rounds
    // to zero loses its sign, so -0.2 takes the pattern's first part.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1512.5, "", "1512.5"},        {1500, "", "1500"},
        {0.1 + 0.2, "", "0.3"},        {0.1 + 0.2, "R", "0.30000000000000004"},
        {1e21, "", "1E+21"},           {0.00001, "", "1E-05"},
        {0.0001, "", "0.0001"},        {-0.0, "", "0"},
        {2.675, "F2", "2.68"},         {0.5, "F0", "1"},
        {-0.001, "F2", "0.00"},        {999999.996, "n2", "1,000,000.00"},
        {0.125, "P1", "12.5 %"},       {-5.5, "00", "-06"},
        {0, "+00;-00", "+00"},         {-0.2, "+00;-00", "+00"},
        {1234.5, "#,0.0#", "1,234.5"}, {0.25, "0%", "25%"},
        {0, "0.00", "0.00"},           {-INFINITY, "F2", "-Infinity"}};
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(ToText(value, pattern), text) << pattern;
    EXPECT_EQ(ToText(1 / 3.0f), "0.3333333");
    // The smallest 64-bit integer has no positive counterpart, so the sign cannot be dropped by
    // negating in the same type.
    EXPECT_EQ(ToText(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
}

TEST(Parse, TakesOnlyWholeValuesInRange) {
    EXPECT_EQ(TryParse<int>(" +12 "), 12);
    EXPECT_EQ(TryParse<float>("-1.5e1"), -15);
    EXPECT_EQ(TryParse<bool>("TRUE"), true);
    for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648"})
        EXPECT_FALSE(TryParse<int>(bad)) << bad;
}

TEST(Str, SplitsReplacesAndChangesCase) {
    EXPECT_EQ(Str::Split(",a,,b", ","), (std::vector<std::string>{"", "a", "", "b"}));
    // Inserted text is not searched again; otherwise each new "a" would be replaced without end.
    EXPECT_EQ(Str::Replace("aaa", "a", "ab"), "ababab");
    EXPECT_EQ(Str::Trim(" \n"), "");
    EXPECT_EQ(Str::ToUpper("søn жук"), "SØN ЖУК");
}

TEST(Utf8, CountsCharactersAndReplacesMalformedOnes) {
    EXPECT_EQ(Utf8::Encode(U"aé€😀"), "aé€😀");
    // The length reaches past the end and is cut to what is there.
    EXPECT_EQ(Utf8::Substring("aé€😀", 2, 9), "€😀");
    // In turn: a stray continuation byte, an overlong zero, a sequence cut short, a surrogate, and
    // a code point above U+10FFFF. Each becomes a single replacement character, and the letter
    // after it survives.
    for (const char* bad : {"\x80", "\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(Utf8::Decode(std::string(bad) + "a"), U"\uFFFDa");
        EXPECT_FALSE(Utf8::IsValid(bad));
    }
}

}  // namespace
}  // namespace gorath
