/*
 * Splits the text into tokens and writes them out again with its own spacing, judging only by the
 * nesting depth and the control character before. GetNextToken keeps no state: it goes on from the
 * end of the token it is given. Whitespace between tokens is dropped, while quoted text is copied
 * as it stands.
 */
#include "backend/json/JsonFormatter.h"

#include <algorithm>

#include "base/text/Str.h"

namespace gorath::JsonFormatter {
namespace {

constexpr std::string_view controls = "{}[],:";

// A backslash escapes the character after it, whatever that is, so a text that ends in an escaped
// backslash still ends at its quote.
std::size_t EndOfQuoted(std::string_view src, std::size_t start) {
    for (std::size_t at = start + 1; at < src.size(); ++at) {
        if (src[at] == src[start]) return at + 1;
        if (src[at] == '\\') ++at;
    }
    // An unclosed quote takes the rest of the text as its token.
    return src.size();
}

}  // namespace

std::optional<Token> GetNextToken(std::string_view src, const std::optional<Token>& previous) {
    const std::size_t from = previous ? previous->start + previous->length : 0;
    const std::size_t start = src.find_first_not_of(Str::Whitespace, from);
    if (start == src.npos) return std::nullopt;

    const char first = src[start];
    if (controls.find(first) != controls.npos) return Token{start, 1, first};
    if (first == '"' || first == '\'') return Token{start, EndOfQuoted(src, start) - start};
    // A number or word runs to the next control character, whitespace or the end: in `[12,3]` the
    // first one is `12`.
    const std::size_t end = src.find_first_of(std::string(controls).append(Str::Whitespace), start);
    return Token{start, std::min(end, src.size()) - start};
}

std::string IndentJson(std::string_view json, std::string_view indent, std::string_view newline) {
    std::string text;
    int depth = 0;
    char last = 0;
    const auto breakLine = [&] {
        text += newline;
        // Surplus closing brackets make the depth negative, which simply adds no indent.
        for (int i = 0; i < depth; ++i) text += indent;
    };
    for (auto token = GetNextToken(json, {}); token; token = GetNextToken(json, token)) {
        const char control = token->control;
        if (control == '}' || control == ']') {
            // Lowered before the break, so that the bracket lines up with the line that opened it.
            --depth;
            breakLine();
        } else if (control == ':') {
            text += ' ';
        } else if (control != ',') {
            // `last` is 0 at the first token, so the text doesn't begin with a line break.
            if (last == '{' || last == '[' || last == ',') breakLine();
            if (last == ':') text += ' ';
            if (control != 0) ++depth;
        }
        text += json.substr(token->start, token->length);
        last = control;
    }
    return text;
}

}  // namespace gorath::JsonFormatter
