/*
 * Builds text from a format by copying literal characters and replacing each place in braces.
 * `FormatList` finds the places and `Fill` resolves one, handing its pattern to the argument; a
 * place that cannot be filled makes the whole call throw.
 */
#include "base/text/Format.h"

#include <cstdlib>
#include <optional>

#include "base/FormatError.h"
#include "base/text/Parse.h"
#include "base/text/Str.h"

namespace gorath {
namespace {

/// `place` is what stands between the braces.
std::optional<std::string> Fill(std::string_view place, std::span<const FormatArgument> arguments) {
    // The pattern is cut off first, so it may hold commas itself: "0:#,0" gives index 0, no width
    // and the pattern "#,0".
    const auto [position, pattern] = Str::Cut(place, ":");
    const auto [indexText, widthText] = Str::Cut(position, ",");
    const auto index = TryParse<std::size_t>(indexText);
    const auto width = TryParse<short>(widthText.empty() ? "0" : widthText);
    if (!index || !width || *index >= arguments.size()) return std::nullopt;

    const std::string text = arguments[*index].ToString(pattern);
    const auto length = static_cast<std::size_t>(std::abs(*width));
    return *width < 0 ? Str::PadRight(text, length) : Str::PadLeft(text, length);
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            result += c;
        } else if (format.substr(at + 1).starts_with(c)) {
            result += format[++at];
        } else {
            // The first closing brace ends the place, so a pattern cannot contain one. A lone '}'
            // is never a place and ends in the error below.
            const std::size_t close = format.find('}', at);
            const bool closed = c == '{' && close != format.npos;
            const auto text =
                closed ? Fill(format.substr(at + 1, close - at - 1), arguments) : std::nullopt;
            if (!text) throw FormatError("Bad place in the format \"" + std::string(format) + '"');
            result += *text;
            // The loop steps past the brace, and inserted text is not scanned for places.
            at = close;
        }
    }
    return result;
}

}  // namespace gorath
