/*
 * Writes numbers by way of decimal digits, so that rounding, padding and grouping are done on
 * characters and not in binary. Each `NumberText` overload brings its value into a `Decimal`, and
 * `Write` then chooses between a one-letter pattern and a custom picture. Both routes end in
 * `Magnitude`, which lays out the digits without a sign; the callers add the sign after rounding.
 * NaN, infinities, hexadecimal and integers without a pattern leave this path early.
 */
#include "base/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/FormatError.h"
#include "base/text/Parse.h"
#include "base/text/Str.h"

namespace gorath {
namespace {

/// A number in decimal digits, so that rounding acts on what a reader sees: 2.675 gives 2.68.
struct Decimal {
    bool negative = false;
    /// Without leading or trailing zeros; empty for zero.
    std::string digits;
    /// How many digits stand before the point.
    int point = 0;

    int length() const { return static_cast<int>(digits.size()); }
    // Places outside the stored digits read as '0', which supplies both padding and the zeros that
    // `Normalize` strips.
    char DigitAt(int index) const {
        return index >= 0 && index < length() ? digits[static_cast<std::size_t>(index)] : '0';
    }

    void Normalize() {
        digits.erase(digits.find_last_not_of('0') + 1);
        // Resets sign and point as well, so a negative number that rounds to zero loses its minus.
        if (digits.empty()) *this = {};
    }

    // Only the first dropped digit decides, so halves move away from zero. 9.996 to two decimals
    // keeps "999" and rounds up: the nines go, nothing is left, and the digit 1 with the point
    // moved to 2 gives 10.
    void Round(int decimals) {
        const int keep = point + decimals;
        const bool up = DigitAt(keep) >= '5';
        digits.resize(static_cast<std::size_t>(std::clamp(keep, 0, length())));
        if (up) {
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        Normalize();
    }
};

// `Write` fills this by position, so the order of the fields matters.
struct Layout {
    int leastWhole = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
};

/// A pattern of one letter and an optional count, such as "F2".
struct StandardPattern {
    char letter = 'G';
    bool lowerCase = false;
    std::optional<int> count;
};

// Gives nothing for a pattern that must be a custom one, such as "00". A lone unknown letter still
// counts as standard and makes `Write` throw.
std::optional<StandardPattern> AsStandard(std::string_view pattern) {
    if (pattern.empty()) return StandardPattern{};
    const bool lowerCase = pattern[0] >= 'a' && pattern[0] <= 'z';
    const char letter = lowerCase ? static_cast<char>(pattern[0] - 'a' + 'A') : pattern[0];
    const auto count = TryParse<std::uint8_t>(pattern.substr(1));
    if (letter < 'A' || letter > 'Z' || (pattern.size() > 1 && !count)) return std::nullopt;
    return StandardPattern{letter, lowerCase, count};
}

std::string Magnitude(Decimal number, Layout layout) {
    number.Round(layout.mostDecimals);
    std::string text;
    for (int place = std::max(number.point, layout.leastWhole); place > 0; --place) {
        // When `place` exceeds `point` the index is negative and gives a zero: 7 with three whole
        // digits becomes 007.
        text += number.DigitAt(number.point - place);
        // A comma follows the digit at place 4, 7 and so on, counted from the point.
        if (layout.grouped && place > 1 && place % 3 == 1) text += ',';
    }
    const int decimals = std::max(number.length() - number.point, layout.leastDecimals);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    return text;
}

std::string Signed(Decimal number, Layout layout) {
    // Rounded before the sign is looked at, so -0.001 with two decimals is "0.00". Rounding again
    // in `Magnitude` changes nothing.
    number.Round(layout.mostDecimals);
    return (number.negative ? "-" : "") + Magnitude(number, layout);
}

std::string General(Decimal number, int precision, int longestWhole) {
    constexpr Layout everyDigit{.mostDecimals = 400};
    // Keeps `precision` significant digits. The exponent is taken afterwards because rounding can
    // raise it: 999.9 to three digits becomes 1000 and is written "1E+03".
    number.Round(precision - number.point);
    const int exponent = number.point - 1;
    if (exponent > -5 && exponent < longestWhole) return Signed(number, everyDigit);
    number.point = 1;
    return Signed(number, everyDigit) + 'E' + NumberText(std::int64_t{exponent}, "+00;-00");
}

Layout LayoutOf(std::string_view picture) {
    const auto [whole, decimals] = Str::Cut(picture, ".");
    // Starts at the first '0', so "#,000" needs three whole digits, and a picture without one
    // needs none and shows 0.5 as ".5".
    const auto required = whole.substr(std::min(whole.find('0'), whole.size()));
    return {
        .leastWhole = static_cast<int>(std::ssize(required) - std::ranges::count(required, ',')),
        .leastDecimals = static_cast<int>(decimals.rfind('0') + 1),
        .mostDecimals = static_cast<int>(decimals.size()),
        .grouped = Str::Contains(whole, ",")};
}

/// One section of a custom pattern: literal text around a picture of the digits.
/// `number` is left as it was shown, which may have made it zero.
std::string Pictured(Decimal& number, std::string_view section) {
    const std::size_t first = section.find_first_of("0#");
    if (first == section.npos) return std::string(section);
    const std::size_t end = section.find_last_of("0#") + 1;
    const Layout layout = LayoutOf(section.substr(first, end - first));
    // Moving the point by two multiplies by 100, so 0.125 in "0.0%" shows 12.5%; the sign itself
    // is copied as literal text.
    if (Str::Contains(section, "%")) number.point += 2;
    number.Round(layout.mostDecimals);
    return std::string(section.substr(0, first)) + Magnitude(number, layout) +
           std::string(section.substr(end));
}

std::string Custom(Decimal number, std::string_view pattern) {
    const auto sections = Str::Split(pattern, ";");
    // A section for negative values writes its own sign, so no minus is added to it.
    const bool ownSection = number.negative && sections.size() > 1;
    const std::string text = Pictured(number, sections[ownSection ? 1 : 0]);
    // Tested after the first attempt, since rounding may have emptied the digits: -0.4 in
    // "+0;-0;none" gives "none".
    if (number.digits.empty()) return Pictured(number, sections[sections.size() > 2 ? 2 : 0]);
    return number.negative && !ownSection ? '-' + text : text;
}

/// `precision` is how many digits of the number's type are shown by default.
std::string Write(Decimal number, std::string_view pattern, int precision) {
    number.Normalize();
    const auto standard = AsStandard(pattern);
    if (!standard) return Custom(number, pattern);

    const int count = standard->count.value_or(2);
    switch (standard->letter) {
        case 'G':
            // "G0" and a missing count both keep the type's own precision.
            if (standard->count > 0) precision = count;
            return General(number, precision, precision);
        // Passing the number's own length rounds nothing away. The separate limit for whole digits
        // keeps 100, stored as the single digit "1", from turning into "1E+02".
        case 'R': return General(number, number.length(), std::max(precision, 15));
        case 'D': return Signed(number, {.leastWhole = std::max(standard->count.value_or(1), 1)});
        case 'F': return Signed(number, {1, count, count, false});
        case 'N': return Signed(number, {1, count, count, true});
        case 'P': number.point += 2; return Signed(number, {1, count, count, true}) + " %";
        default: throw FormatError("Unknown number pattern \"" + std::string(pattern) + '"');
    }
}

std::string WriteInteger(bool negative, std::uint64_t bits, std::string_view pattern) {
    if (const auto standard = AsStandard(pattern); standard && standard->letter == 'X') {
        // Sixteen digits hold any 64-bit value. Negative numbers show their two's complement bits,
        // so -1 fills all sixteen with F.
        char buffer[16];
        const std::string hex(buffer, std::to_chars(buffer, std::end(buffer), bits, 16).ptr);
        return Str::PadLeft(standard->lowerCase ? hex : Str::ToUpper(hex),
                            static_cast<std::size_t>(standard->count.value_or(0)), '0');
    }
    // Negating as unsigned also works for the lowest `int64_t`, whose magnitude does not fit the
    // signed type.
    const std::string digits = std::to_string(negative ? 0 - bits : bits);
    return Write({negative, digits, static_cast<int>(digits.size())}, pattern, 20);
}

template <class Real>
std::string WriteReal(Real value, std::string_view pattern, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    const auto written =
        std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific);
    const auto [mantissa, exponent] = Str::Cut({buffer, written.ptr}, "e");
    return Write({value < 0, Str::Replace(mantissa, ".", ""), Parse<int>(exponent) + 1}, pattern,
                 precision);
}

}  // namespace

std::string NumberText(std::int64_t value, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(value);
    return WriteInteger(value < 0, static_cast<std::uint64_t>(value), pattern);
}

std::string NumberText(std::uint64_t value, std::string_view pattern) {
    return WriteInteger(false, value, pattern);
}

std::string NumberText(float value, std::string_view pattern) {
    return WriteReal(value, pattern, 7);
}

std::string NumberText(double value, std::string_view pattern) {
    // Fifteen digits hide binary residue: 0.1 + 0.2 shows as 0.3, while "R" shows all seventeen
    // digits.
    return WriteReal(value, pattern, 15);
}

}  // namespace gorath
