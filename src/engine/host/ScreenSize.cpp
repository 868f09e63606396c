/*
 * Splits text such as 1280x720 at its first x and gives a size only if both sides pass.
 */
#include "engine/host/ScreenSize.h"

#include "base/text/Parse.h"

namespace gorath {

namespace {

std::optional<int> ParseSide(std::string_view text) {
    const std::optional<int> side = TryParse<int>(text);
    // An empty optional compares less than any number, so unparsed text fails the first test.
    return side >= 64 && side <= 8192 ? side : std::nullopt;
}

}  // namespace

std::optional<ScreenSize> ScreenSize::Parse(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return ScreenSize{*width, *height};
}

}  // namespace gorath
