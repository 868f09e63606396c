/*
 * Turns UTF-8 text with nested colour tags into coloured letters or into plain text. Both public
 * functions walk the text through ForEachRun, which takes tags off the front with TakeTag and
 * hands on the runs between them with the innermost open colour. The stack of open colours lives
 * for one walk only.
 */
#include "engine/ui/TextMarkup.h"

#include "base/text/Utf8.h"

namespace gorath {
namespace {

constexpr std::string_view openTag = "<color=#";
constexpr std::string_view closeTag = "</color>";

/// Takes a tag off the front of `text`, if there is one, and applies it to the open colours.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
    // A closing tag with no colour open does not count as a tag and stays in the text.
    if (text.starts_with(closeTag) && !open.empty()) {
        open.pop_back();
        text.remove_prefix(closeTag.size());
        return true;
    }
    const std::size_t end = text.starts_with(openTag) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return false;
    }
    const auto color = Color::FromHex(text.substr(openTag.size(), end - openTag.size()));
    if (color) {
        open.push_back(*color);
        text.remove_prefix(end + 1);
    }
    return color.has_value();
}

/// Calls `visit(run, colour)` for each stretch of text between tags.
void ForEachRun(std::string_view text, bool markup, auto visit) {
    std::vector<Color> open;
    while (!text.empty()) {
        if (markup && TakeTag(text, open)) {
            continue;
        }
        // The search starts at 1 because a '<' at the front is literal by now, and a run must take
        // at least one byte for the loop to end: "1<2" gives "1", then "<2".
        const std::string_view run = text.substr(0, text.find('<', 1));
        visit(run, open.empty() ? std::nullopt : std::optional(open.back()));
        text.remove_prefix(run.size());
    }
}

}  // namespace

std::vector<MarkedLetter> ParseText(std::string_view text, bool markup) {
    std::vector<MarkedLetter> letters;
    letters.reserve(text.size());
    ForEachRun(text, markup, [&](std::string_view run, const std::optional<Color>& color) {
        for (const char32_t code : Utf8::Decode(run)) {
            if (code != '\r') {
                letters.push_back({code == '\t' ? U' ' : code, color});
            }
        }
    });
    return letters;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    ForEachRun(text, true, [&](std::string_view run, const auto&) { plain += run; });
    return plain;
}

}  // namespace gorath
