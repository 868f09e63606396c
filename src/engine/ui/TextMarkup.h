#pragma once

#include "base/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gorath {

struct MarkedLetter {
    char32_t code = 0;
    std::optional<Color> color;  ///< Empty outside every colour tag.
};

/// Splits UTF-8 text into letters. With `markup`, nested `<color=#RRGGBB[AA]>...</color>` tags
/// colour the letters between them; anything that only resembles a tag stays in the text.
std::vector<MarkedLetter> ParseText(std::string_view text, bool markup);

/// The text as it reads on screen.
std::string StripMarkup(std::string_view text);

}  // namespace gorath
