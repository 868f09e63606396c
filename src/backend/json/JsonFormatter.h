#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Indents JSON for logs without parsing it, so that faulty text is shown too.
namespace gorath::JsonFormatter {

struct Token {
    std::size_t start = 0;
    std::size_t length = 0;
    /// One of "{}[],:", or 0 for any other token.
    char control = 0;
};

std::optional<Token> GetNextToken(std::string_view src, const std::optional<Token>& previous);

std::string IndentJson(std::string_view json, std::string_view indent = "  ",
                       std::string_view newline = "\n");

}  // namespace gorath::JsonFormatter
