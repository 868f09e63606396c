#pragma once

#include "base/math/Vector2.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/TextMarkup.h"

#include <memory>
#include <string_view>
#include <vector>

namespace gorath {

class Font;

/// Everything but the words that decides where the letters of a text go.
struct TextFormat {
    std::shared_ptr<Font> font;
    int size = 24;
    /// Best fit: the text shrinks as far as this to stay in its box. 0 keeps `size`.
    int minSize = 0;
    /// A side of 0 sets no limit, and the text gathers about that line.
    Vector2 box;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    /// Lines beyond this many are dropped. 0 allows any number.
    int maxLines = 0;
    float lineSpacing = 1;
    bool markup = true;
    /// What still does not fit after best fit is cut short and ends in an ellipsis, rather than
    /// overhang its box or lose words without a sign.
    bool ellipsis = false;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedLetter : MarkedLetter {
    Vector2 pen;  ///< On the baseline, from the bottom left of the box.
};

/// A text broken into lines and aligned in its box. Needs no drawing surface.
struct TextLayout {
    static TextLayout Of(std::string_view text, const TextFormat& format);

    std::vector<PlacedLetter> letters;  ///< Without blanks.
    int size = 0;                       ///< The font size after best fit.
    int lineCount = 0;
    Vector2 extent;  ///< Of the printed lines.
    /// False when the text leaves its box, loses lines or had to be split inside a word.
    bool fits = true;
    /// The text was cut short to fit, and ends in an ellipsis.
    bool shortened = false;
};

}  // namespace gorath
