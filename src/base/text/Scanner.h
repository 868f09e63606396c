#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "base/text/Parse.h"
#include "base/text/Str.h"

namespace gorath {

/// Eats a text from the front, for small hand-written parsers.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool atEnd() const { return rest.empty(); }
    void SkipSpace() { rest = Str::TrimStart(rest); }

    /// Takes `expected` if it comes next, in either case.
    bool Take(std::string_view expected) {
        if (!Str::EqualsIgnoreCase(rest.substr(0, expected.size()), expected)) return false;
        rest.remove_prefix(expected.size());
        return true;
    }

    /// Takes up to `most` decimal digits.
    std::string_view Digits(std::size_t most = std::string_view::npos) {
        const std::string_view digits =
            rest.substr(0, rest.find_first_not_of("0123456789")).substr(0, most);
        rest.remove_prefix(digits.size());
        return digits;
    }
    std::optional<int> Number(std::size_t mostDigits) { return TryParse<int>(Digits(mostDigits)); }

private:
    std::string_view rest;
};

}  // namespace gorath
